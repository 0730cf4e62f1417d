#pragma once

#include <QDir>
#include <QLocale>
#include <vector>

#include "sorvel/forms/Locale.h"

namespace TestSupport {

// The shipped languages, from the translations compiled in, each as its usual locale.
inline std::vector<Sorvel::String> ShippedLocales()
{
    Sorvel::TLocale("de_DE").Translate("TCalendar", "today");  // loads the translations' resource
    std::vector<Sorvel::String> Out;
    for (const QString& File : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("sorvel_*.qm")})) {
        const QString Language = File.mid(7, File.size() - 10);
        Out.push_back(QLocale(Language).name().toStdString());
    }
    return Out;
}

}  // namespace TestSupport
