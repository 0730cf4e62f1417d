// The error boundary that every widget class of the platform inherits: a handler written with
// no try of its own still reports its error and never lets it reach Qt's event loop.
#include <QWidget>

#include "sorvel/forms/Guarded.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

// Throws from each handler, as a new handler that forgot the boundary would.
class TThrowingWidget : public TGuarded<QWidget> {
public:
    bool Painting = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        Painting = true;
        throw Exception("Bad paint");
    }
    void mousePressEvent(QMouseEvent*) override { throw Exception("Bad press"); }
    void keyPressEvent(QKeyEvent*) override { throw Exception("Bad key"); }
};

// Counts the keys its child passed on.
class TParentWidget : public QWidget {
public:
    int Keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++Keys; }
};

class GuardedTest : public testing::Test {
protected:
    void SetUp() override
    {
        Application->OnException = [this](const String& Message) {
            Seen.push_back(Message);
            // A paint's error waits for the paint to be over.
            ReportedWhilePainting = ReportedWhilePainting || TPaintScope::Painting();
        };
        Child = new TThrowingWidget;
        Child->setParent(&Parent);
        Child->setGeometry(0, 0, 40, 40);
        Child->setFocusPolicy(Qt::StrongFocus);
    }
    void TearDown() override { Application->OnException = nullptr; }

    std::vector<String> Seen;
    bool ReportedWhilePainting = false;
    TParentWidget Parent;
    TThrowingWidget* Child = nullptr;
};

TEST_F(GuardedTest, EveryHandlersErrorIsReportedAndStopsThere)
{
    Parent.resize(60, 60);
    Parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Seen.empty(); })) << "the paint's error was not reported";
    EXPECT_TRUE(Child->Painting);
    EXPECT_FALSE(ReportedWhilePainting);
    EXPECT_EQ(Seen.front(), "Bad paint.");

    Seen.clear();
    QTest::mouseClick(Child, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(Child, Qt::Key_A);
    EXPECT_EQ(Seen, (std::vector<String>{"Bad press.", "Bad key."}));
    // A handler that threw has handled its event: the key goes no further.
    EXPECT_EQ(Parent.Keys, 0);
}

}  // namespace
