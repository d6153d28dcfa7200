#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>
#include <optional>

namespace kevo {

// Qt, connected to the display and speaking Spanish, for as long as this lives.
class Application {
 public:
  // `without_display` must end the process: Qt cannot return from a start that failed.
  explicit Application(const std::function<void()>& without_display);

 private:
  char name_[5] = "kevo";
  char* arguments_[2] = {name_, nullptr};
  int argument_count_ = 1;
  std::optional<QApplication> qt_;
  QTranslator spanish_;
};

}  // namespace kevo
