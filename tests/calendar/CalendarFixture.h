#pragma once
// The grid as the dialog lays it out, on a bare form, on Saturday 23 May 1992. In May 1992 the
// 1st is a Friday: row 1 holds five blank cells, row 6 only the 31st.
#include "tests/support/TestSupport.h"

#include "sorvel/calendar/Calendar.h"
#include "tests/support/FixedClock.h"

using namespace Sorvel;

class CalendarFixture : public testing::Test {
protected:
    TestSupport::TFixedClock Clock{EncodeDate(1992, 5, 23) + 0.5};

    // Builds the form and its grid; a test's own SetUp adds to them, then calls ShowForm.
    void SetUp() override
    {
        Form = new TForm(Application);
        Calendar = new TCalendar(Form);
        Calendar->SetParent(Form);
        Calendar->SetBounds(8, 32, 190, 100);
    }

    void TearDown() override
    {
        delete Form;
        Application->OnException = nullptr;
    }

    // The dialog's font, which the cell sizes these tests read assume.
    void UseDialogFont()
    {
        Calendar->Font()->SetName("Arial");
        Calendar->Font()->SetHeight(-11);
    }

    QWidget* Grid() const { return Calendar->Handle(); }
    QRect DayCell(int Day) const { return TestSupport::DayCell(Calendar, Day); }

    void ShowForm()
    {
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    }

    TForm* Form = nullptr;
    TCalendar* Calendar = nullptr;
};
