#include "app/panels/CalendarDialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace plandera {

// The calendar is created with the dialog as its parent, so the dialog owns it.
CalendarDialog::CalendarDialog(QWidget* parent) : QDialog(parent), calendar_(new QCalendarWidget(this)) {
  setObjectName(QStringLiteral("CalendarForm"));
  setWindowTitle(QStringLiteral("Calendar"));
  calendar_->setObjectName(QStringLiteral("Calendar"));
  // The date selected is today's, taken when the dialog is built.
  calendar_->setSelectedDate(QDate::currentDate());
  calendar_->setGridVisible(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so a click closes the dialog as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(calendar_);
  layout->addWidget(buttons);
}

}  // namespace plandera
