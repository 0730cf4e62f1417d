// The dialog in the host program's colours: every text on it readable (4.5 : 1 or better, as
// measured on the screen) under the default palette, a dark one and a high-contrast one.
#include <QDir>
#include <QPalette>
#include <cmath>

#include "tests/program/ProgramFixture.h"

namespace Program {
namespace {

double Luminance(QRgb C)
{
    auto Linear = [](int V8) {
        const double V = V8 / 255.0;
        return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(C)) + 0.7152 * Linear(qGreen(C)) + 0.0722 * Linear(qBlue(C));
}

double Contrast(QRgb A, QRgb B)
{
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// A text's contrast as the screen shows it: its background is the colour most pixels of the
// area have, its ink the pixel that stands out most (the glyphs' fully covered pixels).
// 0 when the area holds nothing but its background.
double TextContrast(const QImage& Shot, const QRect& Area)
{
    std::map<QRgb, int> Count;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) ++Count[Shot.pixel(x, y)];
    const QRgb Background =
        std::max_element(Count.begin(), Count.end(), [](auto& A, auto& B) { return A.second < B.second; })->first;
    double Best = 0;
    for (const auto& [Colour, N] : Count)
        if (Colour != Background) Best = std::max(Best, Contrast(Colour, Background));
    return Best;
}

QPalette Dark()
{
    QPalette P;
    const QColor Window(0x20, 0x20, 0x20), Base(0x10, 0x10, 0x10), Button(0x30, 0x30, 0x60);
    P.setColor(QPalette::Window, Window);
    P.setColor(QPalette::Base, Base);
    P.setColor(QPalette::AlternateBase, Window);
    P.setColor(QPalette::Button, Button);
    P.setColor(QPalette::Light, Button.lighter(150));
    P.setColor(QPalette::Midlight, Button.lighter(125));
    P.setColor(QPalette::Mid, Button.darker(150));
    P.setColor(QPalette::Dark, Button.darker(200));
    P.setColor(QPalette::Shadow, Qt::black);
    P.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    P.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    P.setColor(QPalette::ButtonText, Qt::white);
    P.setColor(QPalette::Highlight, QColor(0x30, 0x70, 0xC0));
    P.setColor(QPalette::HighlightedText, Qt::white);
    return P;
}

QPalette HighContrast()
{
    QPalette P(Qt::white, Qt::black);  // white text on black everywhere
    P.setColor(QPalette::Base, Qt::black);
    P.setColor(QPalette::Text, Qt::white);
    P.setColor(QPalette::ButtonText, Qt::yellow);
    P.setColor(QPalette::Highlight, Qt::cyan);
    P.setColor(QPalette::HighlightedText, Qt::black);
    return P;
}

struct TPaletteCase {
    const char* Name;
    QPalette (*Make)();  // nullptr: the program's palette as it starts
};

class InThePalette : public ProgramTest, public testing::WithParamInterface<TPaletteCase> {
protected:
    void SetUp() override
    {
        Saved = QApplication::palette();
        if (GetParam().Make) QApplication::setPalette(GetParam().Make());
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        QApplication::setPalette(Saved);
    }
    QPalette Saved;
};

TEST_P(InThePalette, EveryTextReadsAtAALevel)
{
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        QWidget* Window = Box.Handle();
        const QImage Shot = Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Shot.save(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral("Palette-%1.png").arg(GetParam().Name)));
        auto OnWindow = [&](TControl* C, const QRect& R) {
            return R.translated(C->Handle()->mapTo(Window, QPoint(0, 0)));
        };
        struct TArea {
            String What;
            QRect Where;
        };
        std::vector<TArea> Areas = {{"heading", OnWindow(Box.Label1, Box.Label1->Handle()->rect())}};
        TCalendar* Grid = Box.Calendar1;
        for (int Col = 0; Col < 7; ++Col)
            Areas.push_back({"weekday " + std::to_string(Col),
                             OnWindow(Grid, TestSupport::Cell(Grid, Col, 0).adjusted(1, 1, -1, -1))});
        for (int Day : {1, 15, 23, 31})  // 23: the selected day
            Areas.push_back(
                {"day " + std::to_string(Day), OnWindow(Grid, TestSupport::DayCell(Grid, Day).adjusted(2, 2, -2, -2))});
        for (TButton* B : {Box.PrevMo, Box.NextMo, Box.PrevYr, Box.Today, Box.NextYr})
            Areas.push_back({B->Name(), OnWindow(B, B->Handle()->rect().adjusted(3, 3, -3, -3))});
        for (const TArea& A : Areas) {
            const double C = TextContrast(Shot, A.Where);
            EXPECT_GE(C, 4.5) << A.What << " in the " << GetParam().Name << " palette";
        }
        ClickOK(Box);
    }));
}

// The marks of a booking form read in every palette: a marked day (also when selected), an
// unavailable one, today's outline and the week numbers. Today is Wednesday 15 August 2001.
TEST_P(InThePalette, UnavailableMarksWeeksRead)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->SetUnavailableWeekdays(wdSaturday | wdSunday);
    Dialog->SetMarkedDays({"2001-08-17:Payday", "2001-08-20:Meeting"});
    Dialog->SetShowWeekNumbers(true);
    Dialog->SetMarkToday(true);
    TypeDate("8", "20", "2001");
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        QWidget* View = Box.Calendar1->Handle();
        const QImage Shot = View->grab().toImage().convertToFormat(QImage::Format_RGB32);
        TCalendar* Grid = Box.Calendar1;
        const std::pair<const char*, int> Days[] = {
            {"marked", 17}, {"marked and selected", 20}, {"unavailable", 18}, {"today", 15}};
        for (const auto& [What, Day] : Days)
            EXPECT_GE(TextContrast(Shot, TestSupport::DayCell(Grid, Day).adjusted(1, 1, -1, -1)), 4.5)
                << What << " in the " << GetParam().Name << " palette";
        for (int Row = 1; Row <= 5; ++Row)
            EXPECT_GE(TextContrast(Shot, TestSupport::Cell(Grid, -1, Row).adjusted(1, 1, -1, -1)), 4.5)
                << "week of row " << Row << " in the " << GetParam().Name << " palette";
        // The outline, a mark that is no text, at 3 : 1 against the field around it.
        const QRect Today = TestSupport::DayCell(Grid, 15);
        const QRgb Field = Shot.pixel(Today.left() + 2, Today.bottom() - 1);
        EXPECT_GE(Contrast(Shot.pixel(Today.center().x(), Today.top()), Field), 3.0) << GetParam().Name;
        ClickCancel(Box);
    }));
}

INSTANTIATE_TEST_SUITE_P(Palettes, InThePalette,
                         testing::Values(TPaletteCase{"Default", nullptr}, TPaletteCase{"Dark", Dark},
                                         TPaletteCase{"HighContrast", HighContrast}),
                         [](const auto& Info) { return String(Info.param.Name); });

}  // namespace
}  // namespace Program
