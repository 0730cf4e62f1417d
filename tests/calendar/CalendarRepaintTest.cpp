// What the grid draws again when its date changes, and that what it draws looks as the texts laid
// out anew by QPainter::drawText would.
#include "tests/calendar/CalendarFixture.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "sorvel/calendar/CalendarView.h"
#include "sorvel/forms/StdCtrls.h"

namespace {

// Every region the widget is asked to paint.
class PaintWatcher : public QObject {
public:
    int Count = 0;
    QRegion Painted;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Count;
            Painted += static_cast<QPaintEvent*>(Event)->region();
        }
        return false;
    }
};

class CalendarRepaint : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        UseDialogFont();
        ShowForm();
        Grid()->installEventFilter(&Paints);
        Calendar->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Calendar->Focused(); }));
        Settle();
    }

    const TCalendarView* View() const { return static_cast<const TCalendarView*>(Grid()); }

    // Lets every paint asked for happen, then forgets them.
    void Settle()
    {
        QTest::qWait(30);
        Paints.Count = 0;
        Paints.Painted = {};
    }
    // What was painted after an action, once its paints have happened.
    QRegion PaintedAfter(const std::function<void()>& Act)
    {
        Act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Paints.Count > 0; }));
        QTest::qWait(30);
        EXPECT_EQ(Paints.Count, 1);
        const QRegion R = Paints.Painted;
        Settle();
        return R;
    }
    // The grid as the window shows it now, against the grid drawn whole, so that a cell left
    // out of a repaint shows.
    void ExpectShownAsDrawnWhole()
    {
        const QPoint At = Grid()->mapTo(Grid()->window(), QPoint(0, 0));
        const QImage Shown =
            Grid()
                ->screen()
                ->grabWindow(Grid()->window()->winId(), At.x(), At.y(), Grid()->width(), Grid()->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage Whole = Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Shown, Whole) << "a cell drawn only in part, or left as it was";
        Settle();  // grab() has painted the grid whole, off the screen
    }

    PaintWatcher Paints;
};

TEST_F(CalendarRepaint, AMoveWithinTheMonthRedrawsTheTwoCellsOnly)
{
    // Keys and a click, each from the 23rd (Saturday) or the day before it.
    const struct {
        const char* What;
        int To;
        std::function<void()> Act;
    } Moves[] = {
        {"Left", 22, [&] { QTest::keyClick(Grid(), Qt::Key_Left); }},
        {"Up", 15, [&] { QTest::keyClick(Grid(), Qt::Key_Up); }},
        {"Home", 1, [&] { QTest::keyClick(Grid(), Qt::Key_Home); }},
        {"a click", 28, [&] { QTest::mouseClick(Grid(), Qt::LeftButton, {}, DayCell(28).center()); }},
    };
    for (const auto& M : Moves) {
        const int From = Calendar->Day();
        const QRegion Expected = QRegion(DayCell(From)) + DayCell(M.To);
        EXPECT_EQ(PaintedAfter(M.Act), Expected) << M.What;
        EXPECT_EQ(Calendar->Day(), M.To) << M.What;
        ExpectShownAsDrawnWhole();
    }
}

TEST_F(CalendarRepaint, ANewMonthOrWeekStartRedrawsTheWholeGrid)
{
    const QRegion Whole(Grid()->rect());
    EXPECT_EQ(PaintedAfter([&] { QTest::keyClick(Grid(), Qt::Key_PageDown); }), Whole);
    ExpectShownAsDrawnWhole();
    // A day, then its month, as the dialog's step writes them: the month redraws all.
    EXPECT_EQ(PaintedAfter([&] {
                  Calendar->SetDay(30);
                  Calendar->SetMonth(4);
              }),
              Whole);
    ExpectShownAsDrawnWhole();
    EXPECT_EQ(PaintedAfter([&] { Calendar->SetStartOfWeek(1); }), Whole);
    // The next move after a new week start redraws its two cells again.
    EXPECT_EQ(PaintedAfter([&] { QTest::keyClick(Grid(), Qt::Key_Left); }), QRegion(DayCell(30)) + DayCell(29));
    ExpectShownAsDrawnWhole();
}

TEST_F(CalendarRepaint, TheFocusFrameComesAndGoesInTheCurrentCell)
{
    TButton* Other = new TButton(Form);
    Other->SetParent(Form);
    Other->SetBounds(8, 140, 60, 20);
    Settle();
    EXPECT_EQ(PaintedAfter([&] { Other->SetFocus(); }), QRegion(DayCell(23)));
    ExpectShownAsDrawnWhole();
    EXPECT_EQ(PaintedAfter([&] { Calendar->SetFocus(); }), QRegion(DayCell(23)));
    ExpectShownAsDrawnWhole();
}

// Each day's cell, away from the selection, against its text drawn by drawText in the cell: the
// texts are laid out once and kept, and must land on the same pixels. The dialog's font, a
// smaller one whose line is no whole number of pixels high, and one too tall for a cell, which
// drawText clips to it.
TEST_F(CalendarRepaint, CellsLookAsDrawTextDrawsThem)
{
    for (int Height : {-11, -9, -16}) {
        Calendar->Font()->SetHeight(Height);
        Grid()->clearFocus();
        const QImage Shot = Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPalette& Pal = Grid()->palette();
        for (int Day : {1, 9, 10, 22, 31}) {
            const QRect R = DayCell(Day);
            QImage Expected(R.size(), QImage::Format_RGB32);
            Expected.fill(Pal.color(QPalette::Base));
            QPainter P(&Expected);
            P.setFont(Grid()->font());
            P.setPen(Pal.color(QPalette::Text));
            P.drawText(QRect(QPoint(0, 0), R.size()), Qt::AlignCenter, QString::number(Day));
            P.end();
            EXPECT_EQ(Shot.copy(R), Expected) << "day " << Day << " at font height " << Height;
        }
    }
}

// The heading row is drawn once for each look and then copied: in every look, the row painted
// whole must show what its cells painted one by one show.
TEST_F(CalendarRepaint, TheHeadingRowIsDrawnAnewForEveryLook)
{
    auto* Shown = static_cast<TCalendarView*>(Grid());
    const struct {
        const char* What;
        std::function<void()> Change;
    } Looks[] = {
        {"as first shown", [] {}},
        {"a smaller font", [&] { Calendar->Font()->SetHeight(-9); }},
        {"another first day of the week", [&] { Calendar->SetStartOfWeek(1); }},
        {"another face colour",
         [&] {
             QPalette Pal = Grid()->palette();
             Pal.setColor(QPalette::Button, QColor(0xFF, 0xEE, 0x99));
             Grid()->setPalette(Pal);
         }},
        {"week numbers", [&] { Shown->SetShowWeekNumbers(true); }},
        {"right to left", [&] { Grid()->setLayoutDirection(Qt::RightToLeft); }},
        {"narrower", [&] { Calendar->SetWidth(Calendar->Width() - 20); }},
    };
    for (const auto& L : Looks) {
        L.Change();
        const QImage Whole = Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int Col = Shown->ShowWeekNumbers() ? -1 : 0; Col < 7; ++Col) {
            const QRect R = Shown->CellRect(Col, 0);
            const QImage Alone = Grid()->grab(R).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(Whole.copy(R), Alone) << L.What << ", column " << Col;
        }
    }
}

}  // namespace
