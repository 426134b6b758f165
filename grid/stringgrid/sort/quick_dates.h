#pragma once

// Dates of the plainest form, three runs of digits parted by the date separator ("3/4/2020"),
// read without the general date reading's work per text: a sort meets thousands of them. The
// short date format is looked at once; every text is read as TextToDateTime reads it.

#include <QString>

#include <array>

struct TFormatSettings;

class TQuickDates {
public:
    explicit TQuickDates(const TFormatSettings& Settings);

    // False where Text has another form: TextToDateTime must read it. Else Value is the date,
    // or 0 where TextToDateTime finds none.
    bool Read(const QString& Text, double& Value) const;

private:
    QChar separator_;
    // The short date format names the month or parts its fields otherwise: the fields are
    // read in the order of the format's runs of d, m and y, a year of two digits widened.
    bool wordFormat_ = false;
    // The order's letters ('d', 'm', 'y'); without three of them (or with day names where a
    // word format reads them) no date is found.
    QString order_;
    // Otherwise the field order by the first D, M and Y of the format: 0 day, 1 month, 2 year.
    std::array<int, 3> fieldOrder_{};
};
