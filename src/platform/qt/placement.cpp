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

// A window left maximized keeps the place that it goes back to. The one that it fills has no room
// for the frame that the window manager puts around it otherwise, so that it would come back a
// pixel in, and the time after not fit at all.
void SavePlacement(const QWidget& window, Preferences& preferences) {
  const std::string section = window.objectName().toStdString();
  const bool filling = window.isMaximized() || window.isFullScreen();
  const QRect place = filling ? window.normalGeometry() : window.geometry();
  preferences.Put(section, "X", std::to_string(place.x()));
  preferences.Put(section, "Y", std::to_string(place.y()));
  preferences.Put(section, "Ancho", std::to_string(place.width()));
  preferences.Put(section, "Alto", std::to_string(place.height()));
}

}  // namespace kevo
