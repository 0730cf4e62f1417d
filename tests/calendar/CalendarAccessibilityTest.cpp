// The grid as a screen reader sees it: a group of named days that is a table of six weeks under
// weekday headers, the grid named by its current date, following clicks and keys.
#include "tests/calendar/CalendarFixture.h"

#include <QAccessible>
#include <QDate>
#include <QLocale>
#include <vector>

using namespace Sorvel;

namespace {

std::string Name(QAccessibleInterface* I) { return I ? I->text(QAccessible::Name).toStdString() : "<none>"; }

// What an English calendar says for a date, by Qt's own rules: an independent reckoning of the
// weekday and the month's name. The year is written without leading zeros.
std::string Expected(QDate D)
{
    return (QLocale::c().toString(D, QStringLiteral("dddd, d MMMM ")) + QString::number(D.year())).toStdString();
}

// The grid with its accessible table.
class CalendarAccessibility : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        ShowForm();
        Grid = QAccessible::queryAccessibleInterface(Calendar->Handle());
        ASSERT_NE(Grid, nullptr);
        Table = Grid->tableInterface();
        ASSERT_NE(Table, nullptr);
    }

    // Where a person would click: the middle of the cell as the reader reports it.
    void ClickCell(QAccessibleInterface* Cell)
    {
        const QPoint Global = Cell->rect().center();
        QTest::mouseClick(Calendar->Handle(), Qt::LeftButton, {}, Calendar->Handle()->mapFromGlobal(Global));
    }

    QAccessibleInterface* Grid = nullptr;
    QAccessibleTableInterface* Table = nullptr;
};

TEST_F(CalendarAccessibility, GridIsNamedByItsDateAndFollowsKeys)
{
    // A group of days to a reader's speech (a table's rows would be read whole, a list's name and
    // size said on entering it), a table of weeks through its interface.
    EXPECT_EQ(Grid->role(), QAccessible::Grouping);
    EXPECT_EQ(Name(Grid), "Saturday, 23 May 1992");
    EXPECT_EQ(Grid->text(QAccessible::Value).toStdString(), "Saturday, 23 May 1992");

    // The 3rd: Sunday, the first column of the second week.
    QAccessibleInterface* Third = Table->cellAt(1, 0);
    ASSERT_NE(Third, nullptr);
    ClickCell(Third);
    EXPECT_EQ(Calendar->Day(), 3);
    EXPECT_EQ(Name(Grid), "Sunday, 3 May 1992");
    EXPECT_TRUE(Third->state().selected);

    Calendar->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calendar->Focused(); }));
    QTest::keyClick(Calendar->Handle(), Qt::Key_Right);
    EXPECT_EQ(Name(Grid), "Monday, 4 May 1992");
    QAccessibleInterface* Fourth = Table->cellAt(1, 1);
    EXPECT_TRUE(Fourth->state().selected && Fourth->state().focused);
    EXPECT_TRUE(Fourth->tableCellInterface()->isSelected());
    EXPECT_EQ(Grid->focusChild(), Fourth);
    EXPECT_FALSE(Third->state().selected);
    ASSERT_EQ(Table->selectedCells().size(), 1);
    EXPECT_EQ(Table->selectedCells().front(), Fourth);

    Calendar->NextMonth();
    EXPECT_EQ(Name(Grid), "Thursday, 4 June 1992");
}

// Every cell of several months, both week starts, against Qt's own calendar: headers carry the
// weekday names, day cells their full date, blank cells nothing; a cell's place on the screen
// is the one the grid draws it at.
TEST_F(CalendarAccessibility, EveryCellIsNamedByItsDate)
{
    struct Case {
        int Year, Month, Day, StartOfWeek;
    };
    const std::vector<Case> Cases = {{1992, 5, 23, 0},  {1992, 2, 29, 0}, {2000, 2, 1, 1},
                                     {1999, 12, 31, 6}, {1, 1, 1, 0},     {2015, 2, 14, 0}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Year << "-" << C.Month << "-" << C.Day << " week from " << C.StartOfWeek);
        Calendar->SetStartOfWeek(C.StartOfWeek);
        Calendar->SetCalendarDate(EncodeDate(C.Year, C.Month, C.Day));
        ASSERT_EQ(Table->rowCount(), 6);
        ASSERT_EQ(Table->columnCount(), 7);
        const QDate First(C.Year, C.Month, 1);
        // The month's days are the children, in order: a reader counts a day among them alone.
        ASSERT_EQ(Grid->childCount(), First.daysInMonth());

        // The weekday row: headers of the table, no children and no cells.
        for (int Col = 0; Col < 7; ++Col) {
            QAccessibleInterface* Header = Table->cellAt(0, Col)->tableCellInterface()->columnHeaderCells().value(0);
            ASSERT_NE(Header, nullptr);
            EXPECT_EQ(Header->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(Header->tableCellInterface(), nullptr);
            EXPECT_EQ(Grid->indexOfChild(Header), -1);
            EXPECT_EQ(Header->parent(), Grid);
            EXPECT_EQ(Name(Header), QLocale::c().dayName((C.StartOfWeek + Col + 6) % 7 + 1).toStdString());
            EXPECT_EQ(Table->columnDescription(Col).toStdString(), Name(Header));
        }

        const int FirstCol = (First.dayOfWeek() % 7 - C.StartOfWeek + 7) % 7;
        int Named = 0;
        for (int Row = 0; Row < 6; ++Row)
            for (int Col = 0; Col < 7; ++Col) {
                SCOPED_TRACE(testing::Message() << "row " << Row << " col " << Col);
                QAccessibleInterface* Cell = Table->cellAt(Row, Col);
                ASSERT_NE(Cell, nullptr);
                const int Day = Row * 7 + Col - FirstCol + 1;
                const bool Blank = Day < 1 || Day > First.daysInMonth();
                EXPECT_EQ(Grid->indexOfChild(Cell), Blank ? -1 : Day - 1);
                if (!Blank) {
                    EXPECT_EQ(Grid->child(Day - 1), Cell);
                }
                EXPECT_EQ(Cell->parent(), Grid);
                QAccessibleTableCellInterface* CellIf = Cell->tableCellInterface();
                ASSERT_NE(CellIf, nullptr);
                EXPECT_EQ(CellIf->rowIndex(), Row);
                EXPECT_EQ(CellIf->columnIndex(), Col);
                EXPECT_EQ(Grid->childAt(Cell->rect().center().x(), Cell->rect().center().y()), Blank ? nullptr : Cell);
                EXPECT_EQ(Cell->role(), QAccessible::ListItem);
                ASSERT_EQ(CellIf->columnHeaderCells().size(), 1);
                EXPECT_EQ(Name(CellIf->columnHeaderCells().front()), Table->columnDescription(Col).toStdString());
                if (Blank) {
                    EXPECT_EQ(Name(Cell), "");
                    EXPECT_FALSE(Cell->state().selectable);
                    EXPECT_FALSE(CellIf->isSelected());
                    continue;
                }
                ++Named;
                EXPECT_EQ(Cell->state().selected, Day == C.Day);
                EXPECT_EQ(CellIf->isSelected(), Day == C.Day);
                EXPECT_EQ(Table->selectedCells().contains(Cell), Day == C.Day);
                EXPECT_EQ(Name(Cell), Expected(First.addDays(Day - 1)));
            }
        EXPECT_EQ(Named, First.daysInMonth());
    }
    // A click at a cell's reported place picks that cell's day.
    Calendar->SetCalendarDate(EncodeDate(1992, 5, 23));
    ClickCell(Table->cellAt(5, 0));
    EXPECT_EQ(Calendar->Day(), 31);
}

// December 2026 with today the 22nd marked, a note on the 25th, weekends unavailable, nothing
// before the 10th, and week numbers: what a reader finds for each kind of day and for a week.
TEST_F(CalendarAccessibility, DaysSayTodayUnavailableNoteAndWeek)
{
    Clock.Set(EncodeDate(2026, 12, 22) + 0.5);
    Calendar->SetCalendarDate(EncodeDate(2026, 12, 24));
    Calendar->SetLimits(EncodeDate(2026, 12, 10), 0);
    Calendar->SetUnavailableWeekdays(1 | 1 << 6);
    Calendar->SetMark(EncodeDate(2026, 12, 25), "Christmas Day");
    Calendar->SetMark(EncodeDate(2026, 12, 31), "");
    Calendar->SetMarkToday(true);
    Calendar->SetShowWeekNumbers(true);
    // Sunday first: 1 December is a Tuesday in row 1, column 2.
    auto Day = [&](int D) { return Table->cellAt((D + 1) / 7, (D + 1) % 7); };
    const std::pair<int, const char*> Names[] = {
        {22, "Tuesday, 22 December 2026, today"},
        {25, "Friday, 25 December 2026, Christmas Day"},
        {26, "Saturday, 26 December 2026, unavailable"},
        {9, "Wednesday, 9 December 2026, unavailable"},  // before the minimum
        {31, "Thursday, 31 December 2026, marked"},      // seen as a dot
    };
    for (const auto& [D, Said] : Names) EXPECT_EQ(Name(Day(D)), Said);

    // The week of each row is its header, and the description of each of its days.
    auto* Cell = Day(25)->tableCellInterface();
    ASSERT_NE(Cell, nullptr);
    const QList<QAccessibleInterface*> Headers = Cell->rowHeaderCells();
    ASSERT_EQ(Headers.size(), 1);
    EXPECT_EQ(Headers[0]->role(), QAccessible::RowHeader);
    EXPECT_EQ(Name(Headers[0]), "Week 52");
    EXPECT_EQ(Day(25)->text(QAccessible::Description).toStdString(), "Week 52");
    EXPECT_EQ(Table->rowDescription(0).toStdString(), "Week 49");
    EXPECT_EQ(Table->rowDescription(4).toStdString(), "Week 53");  // 2026 has 53 weeks
    EXPECT_EQ(Table->rowDescription(5).toStdString(), "");         // a row with no day
    // The week headers are no children either, each found where it is drawn.
    EXPECT_EQ(Grid->childCount(), 31);
    QAccessibleInterface* First = Day(1)->tableCellInterface()->rowHeaderCells().value(0);
    EXPECT_EQ(Name(First), "Week 49");
    EXPECT_EQ(Grid->indexOfChild(First), -1);
    EXPECT_EQ(Grid->childAt(First->rect().center().x(), First->rect().center().y()), First);
    EXPECT_EQ(Grid->childAt(Day(25)->rect().center().x(), Day(25)->rect().center().y()), Day(25));

    // In the grid's language: the mark's word too.
    Calendar->SetLocale("de_DE");
    EXPECT_EQ(Name(Day(31)), "Donnerstag, 31. Dezember 2026, markiert");
    // And its comma: an Arabic mark joined with a Latin one reads as two scripts.
    Calendar->SetLocale("ar_EG");
    std::string Marked;
    for (int Row = 0; Row < Table->rowCount(); ++Row)
        for (int Col = 0; Col < Table->columnCount(); ++Col)
            if (QAccessibleInterface* Cell = Table->cellAt(Row, Col);
                Cell && Name(Cell).find("مميز") != std::string::npos)
                Marked = Name(Cell);
    EXPECT_EQ(Marked, "الخميس، ٣١ ديسمبر ٢٠٢٦، مميز");
    Calendar->SetLocale("");

    // Without week numbers no day has a header.
    Calendar->SetShowWeekNumbers(false);
    EXPECT_TRUE(Day(25)->tableCellInterface()->rowHeaderCells().isEmpty());
    EXPECT_EQ(Day(25)->text(QAccessible::Description).toStdString(), "");
}

}  // namespace
