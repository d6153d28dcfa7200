#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>

#include "platform/qt/application.h"
#include "platform/qt/common.h"
#include "platform/qt/grid_dialog.h"
#include "platform/qt/layouts.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/placement.h"
#include "platform/runtime/desktop.h"

namespace kevo {
namespace {

constexpr int kMillisecondsPerFrame = 40;

enum ShellResult { kFileNotFound = 2, kPathNotFound = 3, kNoProgram = 31, kOpened = 33 };

class QtScreen final : public Screen {
 public:
  explicit QtScreen(const DesktopHost& host) : host_(host), application_(host.without_display) {
    since_frame_.start();
  }

  bool attended() const override { return true; }
  void Show(Window& window) override;
  Button Ask(const Message& message) override { return ShowMessage(message, Owner()); }
  std::optional<std::size_t> Choose(const Grid& grid) override { return ChooseRow(grid, Owner()); }
  bool Edit(Grid& grid) override { return EditRows(grid, Owner()); }

  void Stop(std::string_view text) override;
  void CopyToClipboard(std::string_view text) override;
  void Redraw(const ProgressView& progress) override;
  void HandleEvents() override;
  int ShellOpen(const std::filesystem::path& file) override;

 private:
  QWidget* Owner();
  void DrawFrame();

  DesktopHost host_;
  Application application_;
  std::vector<WindowView*> open_;  // The front one last.
  QElapsedTimer since_frame_;
  std::string process_drawn_;
};

void QtScreen::Show(Window& window) {
  WindowView view(window, Owner());
  LayOut(view);
  view.Refresh();
  RestorePlacement(view, host_.preferences);
  open_.push_back(&view);
  RunModal(view);
  open_.pop_back();
  SavePlacement(view, host_.preferences);
}

// The front window, brought up to date, since it will stay in sight behind what it is to own.
QWidget* QtScreen::Owner() {
  if (open_.empty()) return nullptr;
  open_.back()->Refresh();
  return open_.back();
}

void QtScreen::Stop(std::string_view text) {
  if (!ShowStopMessage(text, Owner())) host_.end_application(text);
}

void QtScreen::CopyToClipboard(std::string_view text) {
  QApplication::clipboard()->setText(ToQt(text));
}

// A new process is drawn at once: it may begin with a long statement, under the wrong name.
void QtScreen::Redraw(const ProgressView& progress) {
  if (progress.process == process_drawn_) return HandleEvents();
  process_drawn_ = progress.process;
  DrawFrame();
}

void QtScreen::HandleEvents() {
  if (since_frame_.hasExpired(kMillisecondsPerFrame)) DrawFrame();
}

void QtScreen::DrawFrame() {
  if (!open_.empty()) open_.back()->Refresh();
  QApplication::processEvents();
  since_frame_.start();
}

int QtScreen::ShellOpen(const std::filesystem::path& file) {
  const QFileInfo found(file);
  if (!found.dir().exists()) return kPathNotFound;
  if (!found.exists()) return kFileNotFound;
  const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(found.absoluteFilePath()));
  return opened ? kOpened : kNoProgram;
}

}  // namespace
}  // namespace kevo

kevo::Screen* kevo_open_desktop(const kevo::DesktopHost& host) { return new kevo::QtScreen(host); }
