#pragma once

#include <QDialog>

class QCalendarWidget;

namespace plandera {

// The Tools menu's calendar: a month view with today selected and a Close button.
class CalendarDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CalendarDialog(QWidget* parent = nullptr);

  QCalendarWidget* calendar() const { return calendar_; }

 private:
  QCalendarWidget* calendar_;
};

}  // namespace plandera
