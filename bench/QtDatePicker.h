/*
 * The calendar's selected date is the dialog's only date state. The step buttons change it through
 * Move or set it outright, and selectionChanged then rewrites the heading, so a step never touches
 * the label itself. Ok, Cancel and activating a date end the dialog through QDialog's accept and
 * reject, and SelectedDate reads the same state.
 */
#pragma once
// The date picker a Qt programmer would write by hand: a QDialog with a QCalendarWidget, a
// heading label and nine push buttons (the same steps, accept and cancel as ours), in layouts.
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

class QtDatePicker : public QDialog {
public:
    explicit QtDatePicker(QDate Date, QWidget* Parent = nullptr) : QDialog(Parent)
    {
        setWindowTitle(QStringLiteral("Calendar Test Bed"));
        auto* Heading = new QLabel(this);
        Heading->setAlignment(Qt::AlignCenter);
        Calendar = new QCalendarWidget(this);
        // The buttons below do the stepping.
        Calendar->setNavigationBarVisible(false);
        Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        Calendar->setFirstDayOfWeek(Qt::Sunday);
        connect(Calendar, &QCalendarWidget::selectionChanged, Heading, [this, Heading] {
            // The C locale keeps the month name English whatever the user's locale, e.g. May 23,
            // 1992.
            Heading->setText(QLocale::c().toString(Calendar->selectedDate(), QStringLiteral("MMMM d, yyyy")));
        });
        connect(Calendar, &QCalendarWidget::activated, this, &QDialog::accept);

        auto* Steps = new QGridLayout;
        Steps->addWidget(Button("Prev Mo", "Go back 1 month", [this] { Move(0, -1, 0); }), 0, 0);
        Steps->addWidget(
            Button(style()->standardIcon(QStyle::SP_ArrowLeft), "Go back 1 day", [this] { Move(0, 0, -1); }), 0, 1);
        Steps->addWidget(
            Button(style()->standardIcon(QStyle::SP_ArrowRight), "Go forward 1 day", [this] { Move(0, 0, 1); }), 0, 2);
        Steps->addWidget(Button("Next Mo", "Go forward 1 month", [this] { Move(0, 1, 0); }), 0, 3);
        Steps->addWidget(Button("Prev Yr", "Go back 1 year", [this] { Move(-1, 0, 0); }), 1, 0);
        // Spans columns 1 and 2, under the two day arrows.
        Steps->addWidget(Button("Today", "Go to today", [this] { Calendar->setSelectedDate(QDate::currentDate()); }), 1,
                         1, 1, 2);
        Steps->addWidget(Button("Next Yr", "Go forward 1 year", [this] { Move(1, 0, 0); }), 1, 3);

        auto* Ends = new QHBoxLayout;
        QPushButton* Ok =
            Button(style()->standardIcon(QStyle::SP_DialogOkButton), "Accept this date", [this] { accept(); });
        Ok->setDefault(true);
        Ends->addStretch();
        Ends->addWidget(Ok);
        Ends->addWidget(Button(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel date assignment",
                               [this] { reject(); }));
        Ends->addStretch();

        auto* Layout = new QVBoxLayout(this);
        Layout->addWidget(Heading);
        Layout->addWidget(Calendar);
        Layout->addLayout(Steps);
        Layout->addLayout(Ends);
        Calendar->setSelectedDate(Date);
    }

    // Gives the current selection even after a cancel, so the result of exec must be checked
    // first.
    QDate SelectedDate() const { return Calendar->selectedDate(); }

private:
    template <class F> QPushButton* Button(const char* Text, const char* Hint, F Click)
    {
        auto* B = new QPushButton(QString::fromLatin1(Text), this);
        B->setToolTip(QString::fromLatin1(Hint));
        // Buttons in a QDialog are auto-default unless told otherwise; with this off, Enter goes
        // to Ok even while another button has the focus.
        B->setAutoDefault(false);
        connect(B, &QPushButton::clicked, this, Click);
        return B;
    }
    template <class F> QPushButton* Button(const QIcon& Icon, const char* Hint, F Click)
    {
        // The empty literal matches the const char* overload, so this does not call itself.
        QPushButton* B = Button("", Hint, Click);
        B->setIcon(Icon);
        return B;
    }
    void Move(int Years, int Months, int Days)
    {
        // Years and months clamp to the last valid day: from May 31, 1992, Move(0, -1, 0) gives
        // April 30, and Move(0, 1, 0) from there gives May 30, not May 31.
        Calendar->setSelectedDate(Calendar->selectedDate().addYears(Years).addMonths(Months).addDays(Days));
    }

    // Owned by the dialog as its parent; set in the constructor before any lambda that reads it
    // can run.
    QCalendarWidget* Calendar;
};
