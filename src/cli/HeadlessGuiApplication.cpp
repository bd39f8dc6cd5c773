#include "cli/HeadlessGuiApplication.h"

#include <cstdio>

#include "qt/surface/FontSupport.h"

namespace plandera {
namespace {

void KeepOnlySeriousMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "plandera: %s\n", message.toLocal8Bit().constData());
  }
}

// QGuiApplication keeps a reference to its argument count and the argument strings for its
// whole life.
int argumentCount = 3;
char programName[] = "plandera";
char platformOption[] = "-platform";
char platformName[] = "offscreen";
char* arguments[] = {programName, platformOption, platformName, nullptr};

}  // namespace

HeadlessGuiApplication::HeadlessGuiApplication(Start start)
    : previousHandler_(qInstallMessageHandler(&KeepOnlySeriousMessages)) {
  if (start == Start::Now) {
    Make();
  } else {
    SetFontSupportMaker([this] { Make(); });
  }
}

void HeadlessGuiApplication::Make() {
  if (QCoreApplication::instance() == nullptr) {
    argumentCount = 3;
    app_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
  }
}

HeadlessGuiApplication::~HeadlessGuiApplication() {
  SetFontSupportMaker(nullptr);
  // Tearing the application down makes Qt load fontconfig's whole configuration just to free
  // it (a third of the time an empty plan's export takes); the command ends the process next,
  // which frees everything at once.
  static_cast<void>(app_.release());
  qInstallMessageHandler(previousHandler_);
}

}  // namespace plandera
