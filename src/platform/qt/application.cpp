#include "platform/qt/application.h"

#include <QLibraryInfo>
#include <clocale>

#include "platform/qt/common.h"

namespace kevo {
namespace {

// Qt's message handler takes no context, so it finds the host's answer here while Qt starts.
thread_local const std::function<void()>* on_failed_start = nullptr;

// Qt's only report of a missing display is a fatal message, after which it would abort.
void WatchStart(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
  if (type == QtFatalMsg && on_failed_start != nullptr) (*on_failed_start)();
}

}  // namespace

Application::Application(const std::function<void()>& without_display) {
  on_failed_start = &without_display;
  const QtMessageHandler usual = qInstallMessageHandler(WatchStart);
  qt_.emplace(argument_count_, arguments_);
  qInstallMessageHandler(usual);
  on_failed_start = nullptr;

  // Qt has just adopted the user's locale, whose decimal comma must not reach any amount.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(StyleIcon(QStyle::SP_DialogSaveButton));
  if (spanish_.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&spanish_);
  }
}

}  // namespace kevo
