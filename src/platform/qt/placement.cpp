#include "platform/qt/placement.h"

#include <QScreen>
#include <algorithm>

#include "platform/qt/common.h"

namespace kevo {

void RestorePlacement(QWidget& window, const Preferences& preferences) {
  const std::string section = window.objectName().toStdString();
  const auto get = [&](const char* name) { return ToQt(preferences.Get(section, name)).toShort(); };
  const QRect place(get("X"), get("Y"), get("Ancho"), get("Alto"));
  const auto shows_it = [&](QScreen* monitor) { return monitor->geometry().contains(place); };
  if (place.isValid() && std::ranges::any_of(QGuiApplication::screens(), shows_it)) {
    return window.setGeometry(place);
  }
  // Left to itself a new window takes at most two thirds of the monitor, whatever that cuts off.
  window.resize(window.sizeHint().boundedTo(window.screen()->availableSize() * 0.92));
}

void SavePlacement(const QWidget& window, Preferences& preferences) {
  const std::string section = window.objectName().toStdString();
  const QRect place = window.geometry();
  preferences.Put(section, "X", std::to_string(place.x()));
  preferences.Put(section, "Y", std::to_string(place.y()));
  preferences.Put(section, "Ancho", std::to_string(place.width()));
  preferences.Put(section, "Alto", std::to_string(place.height()));
}

}  // namespace kevo
