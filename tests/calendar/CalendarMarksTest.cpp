// An unavailable day's mark in a script whose digits a stroke would turn into other signs.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/calendar/CalendarFixture.h"

namespace {

class UnavailableMark : public CalendarFixture {
protected:
    QImage Shot() const { return Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Pixels of a cell that differ from the field by more than Threshold in a channel.
std::vector<QPoint> Inked(const QImage& Image, const QRect& Cell, int Threshold)
{
    const QRgb Field = Image.pixel(Cell.center().x(), Cell.top());
    std::vector<QPoint> Out;
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
        for (int X = Cell.left(); X <= Cell.right(); ++X) {
            const QRgb P = Image.pixel(X, Y);
            if (std::max({std::abs(qRed(P) - qRed(Field)), std::abs(qGreen(P) - qGreen(Field)),
                          std::abs(qBlue(P) - qBlue(Field))}) > Threshold)
                Out.push_back({X, Y});
        }
    return Out;
}

// Arabic-Indic "١" and "٨" (struck through they read as "+" and "A"): made unavailable, the
// digit's own pixels stay what they were, only fainter, and the mark lies outside them.
TEST_F(UnavailableMark, LeavesTheDigitAloneAndLiesBesideIt)
{
    Calendar->SetLocale("ar_EG");
    UseDialogFont();
    Calendar->SetBounds(8, 32, 280, 160);
    ShowForm();
    const QImage Available = Shot();
    Calendar->SetUnavailableWeekdays(0x7F);
    const QImage Unavailable = Shot();
    for (const int Day : {1, 8, 18}) {
        SCOPED_TRACE(Day);
        const QRect Cell = DayCell(Day).adjusted(1, 1, -1, -1);
        // The faint digit is 0.6 of the full one's contrast: the thresholds scale with it.
        const std::vector<QPoint> Digit = Inked(Available, Cell, 80);
        ASSERT_FALSE(Digit.empty());
        QRect Box;
        for (const QPoint& P : Digit) Box |= QRect(P, QSize(1, 1));
        Box.adjust(-1, -1, 1, 1);
        int InBox = 0, Beside = 0;
        for (const QPoint& P : Inked(Unavailable, Cell, 40)) (Box.contains(P) ? InBox : Beside) += 1;
        EXPECT_LE(InBox, int(Digit.size()) + 2) << "something drawn across the digit";
        EXPECT_GE(Beside, 4) << "no mark beside the digit";
    }
}

}  // namespace
