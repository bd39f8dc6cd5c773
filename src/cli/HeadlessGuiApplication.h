#pragma once

#include <QGuiApplication>
#include <QtGlobal>
#include <memory>

namespace plandera {

// The Qt application of the commands that draw: fonts and painting need a QGuiApplication, a
// display they do not, so it runs on the offscreen platform whatever QT_QPA_PLATFORM says. Qt's
// own chatter (a missing runtime folder, font fall-backs) is no business of a script's standard
// error: while this lives, Qt's debug, information and warning messages are dropped. When an
// application exists already (tests), it is used as it is. The application it makes is left
// to the end of the process: make one only where the process ends after the command.
//
// Starting Qt's platform costs a picture export of a plan without text a sixth of its time, and
// only fonts need it: `WhenFontsAreAsked` makes the application the first time a drawing asks
// for a font (FontSupport.h) instead of at once.
class HeadlessGuiApplication {
 public:
  enum class Start { Now, WhenFontsAreAsked };

  explicit HeadlessGuiApplication(Start start = Start::Now);
  ~HeadlessGuiApplication();
  HeadlessGuiApplication(const HeadlessGuiApplication&) = delete;
  HeadlessGuiApplication& operator=(const HeadlessGuiApplication&) = delete;

 private:
  void Make();

  QtMessageHandler previousHandler_;
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace plandera
