#pragma once
// A shown form to put controls on, and what a person sees of them.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>

#include "tests/support/TestSupport.h"

using namespace Sorvel;

// Records the clicks (or changes) of a control's event, and the form's modal result meanwhile.
class ClickLog : public QObject {
    Q_OBJECT

public:
    TForm* Form = nullptr;
    int Clicks = 0;
    TObject* LastSender = nullptr;
    TModalResult ResultDuringClick = -1;
    bool Fail = false;

    Q_INVOKABLE void ButtonClick(TObject* Sender)
    {
        ++Clicks;
        LastSender = Sender;
        ResultDuringClick = Form->ModalResult();
        if (Fail) throw Exception("Handler failed");
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form.reset(new TForm(nullptr));
        Form->SetBounds(50, 50, 320, 240);
    }
    void TearDown() override
    {
        Form.reset();
        Application->OnException = nullptr;
    }

    template <class T> T* Make(int Left, int Top, int Width, int Height, TWinControl* Parent = nullptr)
    {
        auto* C = new T(Form.get());
        C->SetParent(Parent ? Parent : Form.get());
        C->SetBounds(Left, Top, Width, Height);
        return C;
    }

    void ShowForm(bool Active = false)
    {
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
        if (Active) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
        }
    }

    // The control as it shows on the form, its parent's background included.
    static QImage Shot(const TControl* C)
    {
        QWidget* W = C->Handle();
        return W->parentWidget()->grab(W->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<TForm> Form;
};

// The colours the test pictures are drawn in.
inline const QRgb Red = qRgb(255, 0, 0);
inline const QRgb Blue = qRgb(0, 0, 255);
inline const QRgb Olive = qRgb(128, 128, 0);
inline const QRgb Silver = qRgb(192, 192, 192);

// A text long enough to wrap in the dialog's label and memo widths.
inline const char* const LongText =
    "To display the Sorvel:  click on the Pop Up button.  Then select a new date.  To return "
    "the date, either click on the check-mark button or double-click the date.";

// The columns in which Image differs from Face, pixel by pixel: {first, last}, or {-1, -1}.
inline std::pair<int, int> InkColumns(const QImage& Image, const QImage& Face)
{
    int First = -1, Last = -1;
    for (int x = 0; x < Image.width(); ++x)
        for (int y = 0; y < Image.height(); ++y)
            if (Image.pixel(x, y) != Face.pixel(x, y)) {
                if (First < 0) First = x;
                Last = x;
                break;
            }
    return {First, Last};
}
