#pragma once
// The real sorvel-pick, and the programs it stands in for, on an X display of the test's own.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "tests/pick/PickRun.h"
#include "tests/support/TestSupport.h"

namespace PickOnXFixture {

using Sorvel::String;

class PickOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
        // -displayfd picks a display number no other server uses and prints it.
        Server.start("Xvfb", TestSupport::TestDisplayNumber() + QStringList{"-displayfd", "1", "-noreset", "-nolisten",
                                                                            "tcp", "-screen", "0", "800x600x24"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Server.canReadLine(); }, 10000)) << "Xvfb did not start";
        Display = ":" + QString::fromUtf8(Server.readLine()).trimmed();
    }
    void TearDown() override
    {
        if (Server.state() == QProcess::NotRunning) return;
        Server.terminate();
        Server.waitForFinished();
    }

    // Runs Program with Args, waits until its window has the focus, runs WhileUp on that window's
    // id and types Keys into it (none: waits for it to end by itself).
    TRun Run(QStringList Args, const QStringList& Keys, const std::map<QString, QString>& Env = {},
             const QString& Program = SORVEL_PICK_BIN, const std::function<void(const QString&)>& WhileUp = {})
    {
        // The real programs, found on the PATH, as against ours under any name.
        const bool Peer = Program == "zenity" || Program == "yad" || Program == "kdialog";
        // A title of its own, so that no window of an earlier run can be taken for it.
        const QString Title = QStringLiteral("Due date %1").arg(++Runs);
        Args << "--title=" + Title;
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        // As from cron: no runtime folder, and Qt must not say so.
        for (const char* Name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) E.remove(Name);
        E.insert("DISPLAY", Display);
        // Qt under X opens the session bus; without one, libdbus leaks once, which the
        // sanitizer build would report.
        E.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        for (const auto& [Name, Value] : Env) E.insert(Name, Value);
        QProcess Pick;
        Pick.setProcessEnvironment(E);
        Pick.start(Program, Args);
        auto Tool = [&](const QStringList& ToolArgs) {
            QProcess P;
            P.setProcessEnvironment(E);
            P.start("xdotool", ToolArgs);
            P.waitForFinished(10000);
            return QString::fromUtf8(P.readAllStandardOutput()).trimmed();
        };
        const QString Window =
            Tool({"search", "--sync", "--onlyvisible", "--name", "^" + Title + "$"}).section('\n', 0, 0);
        EXPECT_FALSE(Window.isEmpty()) << "no window came up";
        if (WhileUp) WhileUp(Window);
        if (!Keys.isEmpty()) {
            // With no window manager sorvel-pick gives its window the focus itself, zenity does
            // not; keys typed before that would go nowhere.
            if (Peer) Tool({"windowfocus", "--sync", Window});
            EXPECT_TRUE(QTest::qWaitFor([&] { return Tool({"getwindowfocus"}) == Window; }, 5000));
            Tool(QStringList{"key", "--delay", "20"} + Keys);
        }
        if (!Pick.waitForFinished(10000)) {
            Pick.kill();
            Pick.waitForFinished();
            return {-1, "", "did not end"};
        }
        // The peers' warnings of their toolkits are not compared.
        const String Err = Peer ? "" : Pick.readAllStandardError().toStdString();
        return {Pick.exitCode(), Pick.readAllStandardOutput().toStdString(), Err};
    }

    // xdotool's answer on the test's display.
    QString XTool(const QStringList& Args) const
    {
        QProcess P;
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        E.insert("DISPLAY", Display);
        P.setProcessEnvironment(E);
        P.start("xdotool", Args);
        P.waitForFinished(10000);
        return QString::fromUtf8(P.readAllStandardOutput()).trimmed();
    }

    int Runs = 0;
    QProcess Server;
    QString Display;
};

}  // namespace PickOnXFixture
using PickOnXFixture::PickOnX;
