#!/usr/bin/env python3
"""The layer check on small trees that hold one fault each."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import layers  # noqa: E402


def tree(files):
    top = pathlib.Path(tempfile.mkdtemp())
    for path, text in files.items():
        (top / path).parent.mkdir(parents=True, exist_ok=True)
        (top / path).write_text(text)
    return top


class LayersTest(unittest.TestCase):
    def faults(self, files):
        return layers.check(tree(files))

    def each_named_once(self, cases):
        """Each tree of files gives one fault, in those words."""
        for files, words in cases:
            with self.subTest(words=words):
                found = self.faults(files)
                self.assertEqual(len(found), 1, found)
                self.assertIn(words, found[0])

    def test_includes_down_the_layers_pass(self):
        self.assertEqual(self.faults({
            "platform/forms/Forms.h": '#include <QWidget>\n#include "sorvel/core/Classes.h"\n',
            "platform/core/Classes.h": '#include "sorvel/runtime/SysUtils.h"\n',
            "component/Sorvel.cpp": '#include "sorvel/forms/Forms.h"\n',
        }), [])

    def test_each_fault_is_named(self):
        cases = [
            ({"platform/forms/Forms.cpp": '#include "sorvel/a11y/Naming.h"\n'}, "lies above it in platform/a11y"),
            ({"component/Sorvel.cpp": "#include <QWidget>\n"}, "only the platform talks to Qt"),
            ({"platform/other/X.cpp": ""}, "is in no layer"),
            ({"app/Main.cpp": '#include "forms/Forms.h"\n'}, "is no header of a layer"),
        ]
        self.each_named_once(cases)

    def test_qt_names_above_the_platform_only_in_the_qt_face(self):
        header = ("class TSorvelDialog {\n    Q_OBJECT\n    bool Execute(QWidget* Owner);\n"
                  "    // --- The Qt face ---\n    QDate Date() const;\nQ_SIGNALS:\n    void Finished(bool);\n"
                  "    // --- end of the Qt face ---\n    // QLocale() in a comment\n};\n")
        self.assertEqual(self.faults({
            "component/SorvelDlg.h": header,
            "component/SorvelQt.cpp": "void F(const QDate& D, Qt::DayOfWeek W) { Q_EMIT Finished(true); }\n",
            "component/Sorvel.cpp": 'void G(QWidget* Owner) { Say("QString"); }\n',
        }), [])
        cases = [
            ({"component/Sorvel.cpp": "QDate D;\n"}, "component/Sorvel.cpp:1: component/ names QDate"),
            ({"component/SorvelDlg.h": header + "QString Outside();\n"}, "SorvelDlg.h:11: component/ names QString"),
            ({"component/SorvelQt.cpp": "QDateTime::currentDateTime();\n"}, "Qt face names QDateTime"),
            ({"component/SorvelQt.cpp": "Qt::QueuedConnection;\n"}, "Qt face names Qt::QueuedConnection"),
            ({"app/Main.cpp": "qApp->quit();\n"}, "app/Main.cpp:1: app/ names qApp"),
        ]
        self.each_named_once(cases)

    def test_a_circle_across_folders_is_found_once_however_it_runs(self):
        # Down from a11y to the calendar, and back up: the up include and the circle.
        found = self.faults({
            "platform/a11y/Naming.h": '#include "sorvel/calendar/Calendar.h"\n',
            "platform/calendar/Calendar.cpp": '#include "sorvel/forms/Forms.h"\n#include "sorvel/a11y/Naming.h"\n',
            "platform/forms/Forms.h": "",
        })
        self.assertEqual(len([f for f in found if "lies above it" in f]), 1, found)
        circles = [f for f in found if "round a circle" in f]
        self.assertEqual(len(circles), 1, found)
        self.assertIn("platform/a11y/Naming -> platform/calendar/Calendar", circles[0])

    def test_a_circle_inside_one_folder_is_no_fault(self):
        self.assertEqual(self.faults({
            "platform/forms/Forms.h": '#include "sorvel/forms/Menus.h"\n',
            "platform/forms/Menus.h": '#include "sorvel/forms/Forms.h"\n',
        }), [])


if __name__ == "__main__":
    unittest.main()
