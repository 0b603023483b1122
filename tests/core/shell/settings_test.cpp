// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "core/model/controltable.h"
#include "core/model/drawrecord.h"
#include "core/platform/registryprint.h"
#include "core/platform/storekey.h"
#include "core/platform/valuestore.h"
#include "core/shell/settings.h"
#include "core/shell/startup.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Fixed "today" for every fixture, so the chart start date rule gives the same result on any run:
// kToday.addDays(-7) is always 2024-05-25, the latest date the load keeps.
const QDate kToday(2024, 6, 1);

// A model after the create step, with `key` as the stored settings (or none).
struct Started
{
    // A null key means no stored settings, which gives the designed state that the other tests
    // compare against.
    explicit Started(const KeyValues* key, QDate today = kToday)
        : fx(today)
    {
        // Runs in the body, after fx has built the model, because createForm needs a finished
        // model to load `key` into.
        createForm(*fx.model, kDesignedHeight, key);
    }
    // The reference points into fx, so it is valid only while this Started lives.
    FormModel& model() { return *fx.model; }
    // What the close handler would write now, in a normal window.
    KeyValues written()
    {
        // A fresh, empty key, so the result holds only what writeSettings puts in; passing true
        // includes height and width.
        KeyValues key;
        writeSettings(*fx.model, key, true);
        return key;
    }

    test::ModelFixture fx;
};

// Every stored value away from its designed value.
void changeEverything(FormModel& model)
{
    // Check boxes are flipped first: the spinner maximums set below depend on them.
    FormControls& controls = model.controls();
    for (const ControlSpec& spec : controlTable()) {
        if (spec.kind == ControlKind::CheckBox)
            controls.setValue(spec, spec.designed == 0 ? 1 : 0);
    }
    // Called after the check boxes and before the spinners, so UpDown6's maximum already follows
    // the flipped box (7 or 5, see the test at the end); otherwise setting it to its maximum could
    // use the old limit.
    controls.applyUpDown6Maximum();
    for (const ControlSpec& spec : controlTable()) {
        // Each spinner goes to the end of its range that is not its designed value, so the
        // round-trip test below can tell a loaded value from the designed one.
        if (spec.kind == ControlKind::Spinner)
            controls.setValue(spec, spec.designed == spec.maximum ? spec.minimum : spec.maximum);
    }
    // The round-trip test requires every value to differ from its designed one, this option
    // included.
    controls.setKeyOption(0);
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column) {
            // Numbers stay within 1..54 and the key column within 0..9. Row 12 gives 49, 50, 51,
            // 52, 53 and key 12 % 10 = 2, the row checked after the reload.
            const int value = column == TipSheet::kKeyColumn ? row % 10 : row * 4 + column;
            model.sheet().setField(row, column, QString::number(value));
        }
    }
    controls.setText(control::name(control::kTwoDrawFee), u"0,75"_s);
    controls.setText(control::name(control::kOneDrawFee), u"1,50"_s);
    controls.setText(control::name(control::kAddressEdit), u"https://mine.example/"_s);
    controls.setText(control::name(control::kProxyHost), u"proxy.example"_s);
    controls.setText(control::name(control::kProxyPort), u"3128"_s);
    // Far older than kToday minus seven days, so the reset rule for recent dates leaves it as it
    // is.
    controls.setChartStartDate(QDate(2010, 3, 7));
    model.windowSize = QSize(800, 900);
    model.sprache = 4;
    model.OnlineSpiel = 2;
    model.rowStakeCents = 250;
    ServiceAddresses& services = model.services();
    services.serviceBase = u"http://127.0.0.1:8080"_s;
    services.homePage = u"https://home.example/"_s;
    services.productPage = u"https://product.example/"_s;
    services.resultsPage = u"https://results.example/"_s;
    services.installerDownload = u"https://installer.example/setup.exe"_s;
    HeldSettings& held = model.heldSettings();
    held.neuerSchein = 1;
    held.Land = 3;
    held.TippTop = 11;
    held.TippLeft = 12;
    for (size_t i = 0; i < kSlipPositionCount; ++i)
        held.slipPositions[i] = u"x"_s + QString::number(kSlipPositions[i].number);
    held.radioF8 = 1;
    held.printFont = {0x00112233, 12, u"Arial"_s, PrintFont::kBold | PrintFont::kUnderline};
}

// Builds a model with no stored settings, changes every value and returns what the close writes.
// Its list of names therefore covers every stored name, which the fuzz test below relies on.
KeyValues changedSettings()
{
    Started changed(nullptr);
    changeEverything(changed.model());
    return changed.written();
}

TEST(Settings, WritesEveryValueInTheOrderOfTheClose)
{
    // The names as the program has always stored them, spelling included.
    QStringList names = {u"NeuerSchein"_s};
    // Numbers 17 and 21 are absent from the stored check box names.
    for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                  16, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        names << u"Chekcbox"_s + QString::number(n);
    names << u"height"_s << u"width"_s << u"Sprache"_s << u"TippTop"_s << u"TippLeft"_s
          << u"RadioGroup1"_s;
    for (int n = 1; n <= 19; ++n)
        names << u"UpDown"_s + QString::number(n);
    // Edit1..79 without 37..42 and 55: 36 + 12 + 24 = 72 names, one per tip sheet field.
    for (int n = 1; n <= 79; ++n) {
        if (n <= 36 || (n >= 43 && n <= 54) || n >= 56)
            names << u"Edit"_s + QString::number(n);
    }
    names << u"ZWEIPREIS"_s << u"EINPREIS"_s << u"Browser"_s << u"URLEdit"_s << u"ProxyHostEdit"_s
          << u"ProxyPortEdit"_s << u"DateTimePicker2"_s << u"Land"_s << u"ServiceBase"_s
          << u"HomePage"_s << u"ProductPage"_s << u"ResultsPage"_s << u"InstallerDownload"_s;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 21, 23})
        names << u"Edit"_s + QString::number(n) + u"F8"_s;
    names << u"RadioF8"_s << u"DruckSchrift"_s << u"DruckFontColor"_s << u"DruckFontSize"_s
          << u"DruckFontName"_s << u"Onlineabgabe"_s << u"Systemeinsatz"_s;
    // The rule added after the design, after all designed values.
    names << u"BeliebteReihenMeiden"_s << u"BeliebtheitHoechstens"_s;

    // Maps each name to the registry type the close must write. Edit..F8 names start with "Edit"
    // and so are text; Browser falls through to integer.
    const auto typeOf = [](const QString& name) {
        if (name.startsWith(u"Edit"_s) || name.endsWith(u"PREIS"_s) || name.endsWith(u"Edit"_s) ||
            name.endsWith(u"Page"_s) || name == u"ServiceBase"_s || name == u"DruckFontName"_s ||
            name == u"InstallerDownload"_s)
            return RegistryType::Text;
        if (name == u"DateTimePicker2"_s || name == u"DruckSchrift"_s)
            return RegistryType::Binary;
        return RegistryType::Integer;
    };
    // A closed window that is not normal writes no height or width; the maximised-window test
    // below shows the sizes from before then remain in the key.
    for (const bool normal : {true, false}) {
        Started started(nullptr);
        KeyValues key;
        writeSettings(started.model(), key, normal);
        QStringList written;
        // Comparing whole lists checks the order too, so key.list() must keep the order in which
        // values were written.
        for (const NamedValue& v : key.list()) {
            written << v.name;
            EXPECT_EQ(v.value.type(), typeOf(v.name)) << v.name.toStdString();
        }
        QStringList expected = names;
        if (!normal) {
            expected.removeOne(u"height"_s);
            expected.removeOne(u"width"_s);
        }
        EXPECT_EQ(written, expected) << "normal window: " << normal;
    }
}

TEST(Settings, WhatIsWrittenComesBackAtTheNextStart)
{
    // Compares against the values a model with nothing stored writes; a value equal to its
    // designed one would pass the reload even if it were never read.
    const KeyValues stored = changedSettings();
    Started designed(nullptr);
    const KeyValues designedValues = designed.written();
    // Every value differs from its designed value, so none can come back by chance.
    for (const NamedValue& v : stored.list())
        EXPECT_NE(*designedValues.find(v.name), v.value) << v.name.toStdString();

    Started again(&stored);
    // Equal lists mean the reload reads every value back and the next close writes them again in
    // the same order.
    EXPECT_EQ(again.written().list(), stored.list());
    FormModel& model = again.model();
    EXPECT_EQ(model.sheet().rowTexts(12),
              (std::array<QString, 6>{u"49"_s, u"50"_s, u"51"_s, u"52"_s, u"53"_s, u"2"_s}));
    // 7 is above the maximum of 5 and survives only because the flipped check boxes make the key
    // count as a hit.
    EXPECT_EQ(model.controls().position(Spin::NeverDrawnHits), 7);
    EXPECT_EQ(model.controls().chartStartDate(), QDate(2010, 3, 7));
    EXPECT_EQ(model.windowSize, QSize(800, 900));
    EXPECT_EQ(model.Groesse, kDesignedHeight) << "the window scales once it is shown";
    EXPECT_EQ(model.sprache, 4);
    EXPECT_EQ(model.OnlineSpiel, 2);
    EXPECT_TRUE(model.sortieren);
    EXPECT_EQ(model.LaufMax, 30000 * 1000) << "from the loaded run limit";
    EXPECT_EQ(model.services().homePage, u"https://home.example/"_s);
    // The loaded product and results pages reach the link controls, not just the service
    // addresses.
    EXPECT_EQ(model.controls().text(u"updateLink"_s), u"https://product.example/"_s);
    EXPECT_EQ(model.controls().text(u"resultsLink"_s), u"https://results.example/"_s);
    EXPECT_EQ(model.heldSettings().printFont.name, u"Arial"_s);
}

TEST(Settings, AbsentValuesGiveTheDesignedState)
{
    // An empty key, not null, so the load runs and finds every name absent.
    const KeyValues empty;
    test::ModelFixture fx(kToday);
    FormModel& model = *fx.model;
    // Set before the load so the test shows the load resets them rather than keeping what the
    // model held.
    model.sprache = 5; // as a language chosen before: the load starts from none
    model.OnlineSpiel = 3;
    createForm(model, kDesignedHeight, &empty);
    EXPECT_EQ(model.sprache, 0);
    EXPECT_EQ(model.OnlineSpiel, 1);
    EXPECT_EQ(model.heldSettings(), HeldSettings());
    EXPECT_EQ(model.windowSize, QSize(kDesignedWidth, kDesignedHeight));
    EXPECT_EQ(model.controls().chartStartDate(), FormControls::kMinimumDate);
    EXPECT_EQ(model.controls().text(u"ProxyPortEdit"_s), u"80"_s);
    EXPECT_EQ(model.controls().text(u"Edit81"_s), u"0,50"_s);
    EXPECT_EQ(model.controls().text(u"Edit82"_s), u"1,00"_s);
    // Every control in the table returns to its designed value when nothing is stored.
    for (const ControlSpec& spec : controlTable())
        EXPECT_EQ(model.controls().value(spec), spec.designed) << spec.designerName().toStdString();

    // The address edit shows the home page, a stored one too.
    KeyValues homeOnly;
    homeOnly.setText(u"HomePage"_s, u"https://home.example/"_s);
    homeOnly.setText(u"ServiceBase"_s, u"http://127.0.0.1:8080//"_s);
    Started withHome(&homeOnly);
    EXPECT_EQ(withHome.model().controls().text(u"URLEdit"_s), u"https://home.example/"_s);
    EXPECT_EQ(withHome.model().services().serviceBase, u"http://127.0.0.1:8080"_s);
}

// A value of an unexpected type abandons exactly the rest of its group: every value before it
// in the load order comes back, it and those after it in its group keep their designed values,
// and the next groups load.
TEST(Settings, AWrongTypeAbandonsTheRestOfItsGroup)
{
    const KeyValues stored = changedSettings();
    Started designed(nullptr);
    const KeyValues designedValues = designed.written();

    // Builds names from a prefix and numbers, for example "UpDown" with {3, 4} giving UpDown3 and
    // UpDown4.
    const auto range = [](const QString& prefix, std::initializer_list<int> numbers) {
        QStringList names;
        for (int n : numbers)
            names << prefix + QString::number(n);
        return names;
    };
    // The tip fields after Edit12: a wrong Edit13 abandons these, while Edit1..12 still load.
    QStringList tipFields;
    for (int n = 13; n <= 79; ++n) {
        if (n <= 36 || (n >= 43 && n <= 54) || n >= 56)
            tipFields << u"Edit"_s + QString::number(n);
    }
    QStringList allTipFields = QStringList{u"Edit1"_s,
                                           u"Edit2"_s,
                                           u"Edit3"_s,
                                           u"Edit4"_s,
                                           u"Edit5"_s,
                                           u"Edit6"_s,
                                           u"Edit7"_s,
                                           u"Edit8"_s,
                                           u"Edit9"_s,
                                           u"Edit10"_s,
                                           u"Edit11"_s,
                                           u"Edit12"_s} +
                               tipFields;
    // The load order of this group: TippTop and TippLeft come before Sprache, unlike the write
    // order, which is why a wrong TippLeft also abandons Sprache.
    const QStringList afterHeight = {
        u"height"_s, u"width"_s, u"TippTop"_s, u"TippLeft"_s, u"Sprache"_s};
    // Check boxes, Land, the window values and UpDown6 load as one group, so a wrong Chekcbox5
    // abandons all of them after it.
    QStringList fromChekcbox5 =
        range(u"Chekcbox"_s, {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18,
                              19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) +
        QStringList{u"Land"_s} + afterHeight;
    fromChekcbox5 << u"UpDown6"_s; // its maximum rule was not reached: a stored 7 comes back as 5
    // The spinners after UpDown2 and all 72 tip fields form one group.
    QStringList fromUpDown3 =
        range(u"UpDown"_s, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) +
        allTipFields;
    // The load order of these values: Edit14F8 comes after Edit23F8, so a wrong Edit14F8 abandons
    // only itself, RadioF8 and Onlineabgabe.
    const QStringList fromF8Five = QStringList{u"Edit5F8"_s,
                                               u"Edit6F8"_s,
                                               u"Edit7F8"_s,
                                               u"Edit8F8"_s,
                                               u"Edit9F8"_s,
                                               u"Edit10F8"_s,
                                               u"Edit11F8"_s,
                                               u"Edit12F8"_s,
                                               u"Edit13F8"_s,
                                               u"Edit15F8"_s,
                                               u"Edit17F8"_s,
                                               u"Edit19F8"_s,
                                               u"Edit21F8"_s,
                                               u"Edit23F8"_s,
                                               u"Edit14F8"_s,
                                               u"RadioF8"_s,
                                               u"Onlineabgabe"_s};
    // A text where an integer belongs, or an integer where a text belongs, is the wrong type for
    // most names.
    const RegistryValue text = RegistryValue::text(u"1"_s);
    const RegistryValue integer = RegistryValue::integer(1);
    // A wrong DruckFontSize also abandons DruckSchrift while DruckFontColor still loads.
    const struct
    {
        QString wrong;
        RegistryValue value;
        QStringList abandoned; // the wrong value and the rest of its group
    } cases[] = {
        {u"NeuerSchein"_s, text, {u"NeuerSchein"_s}},
        {u"Chekcbox5"_s, text, fromChekcbox5},
        {u"height"_s, text, afterHeight},
        {u"TippLeft"_s, text, {u"TippLeft"_s, u"Sprache"_s}},
        {u"RadioGroup1"_s, RegistryValue::binary("\x01"), {u"RadioGroup1"_s}},
        {u"UpDown3"_s, text, fromUpDown3},
        {u"Edit13"_s, integer, tipFields},
        {u"Edit5F8"_s, integer, fromF8Five},
        {u"Edit14F8"_s, integer, {u"Edit14F8"_s, u"RadioF8"_s, u"Onlineabgabe"_s}},
        {u"DruckSchrift"_s,
         integer,
         {u"DruckSchrift"_s, u"DruckFontColor"_s, u"DruckFontSize"_s, u"DruckFontName"_s}},
        {u"DruckFontSize"_s, text, {u"DruckSchrift"_s, u"DruckFontSize"_s, u"DruckFontName"_s}},
        {u"ZWEIPREIS"_s, integer, {u"ZWEIPREIS"_s, u"EINPREIS"_s}},
        {u"Browser"_s, RegistryValue::binary("\x01"), {u"Browser"_s}},
        {u"HomePage"_s,
         integer,
         {u"HomePage"_s, u"ProductPage"_s, u"ResultsPage"_s, u"InstallerDownload"_s}},
        {u"URLEdit"_s, integer, {u"URLEdit"_s, u"ProxyHostEdit"_s, u"ProxyPortEdit"_s}},
        {u"DateTimePicker2"_s, text, {u"DateTimePicker2"_s}},
        {u"BeliebteReihenMeiden"_s, text, {u"BeliebteReihenMeiden"_s, u"BeliebtheitHoechstens"_s}},
    };
    // Each case changes exactly one stored value. Every stored name must then come back as either
    // the designed or the stored value, depending on whether the case lists it.
    for (const auto& c : cases) {
        KeyValues key = stored;
        // Replaces the value in the copy, so the other names keep the values changedSettings
        // wrote.
        key.set(c.wrong, c.value);
        Started loaded(&key);
        const KeyValues result = loaded.written();
        for (const NamedValue& v : stored.list()) {
            const bool abandoned = c.abandoned.contains(v.name);
            const RegistryValue& expected =
                abandoned ? *designedValues.find(v.name) : *stored.find(v.name);
            EXPECT_EQ(*result.find(v.name), expected)
                << c.wrong.toStdString() << " wrong; " << v.name.toStdString()
                << (abandoned ? " abandoned" : " loaded");
        }
    }
}

// UpDown6's maximum is 7 only when Chekcbox31 is set and 5 otherwise; every spinner is clamped to
// its range after this rule.
TEST(Settings, SpinnerPositionsAreClampedAfterTheUpDown6Rule)
{
    const struct
    {
        const char* label;
        std::vector<NamedValue> stored;
        Spin spinner;
        int expected;
    } cases[] = {
        {"the key counts as a hit: 7 is kept",
         {{u"Chekcbox31"_s, RegistryValue::integer(1)}, {u"UpDown6"_s, RegistryValue::integer(7)}},
         Spin::NeverDrawnHits,
         7},
        {"the key does not count: 7 comes back as 5",
         {{u"Chekcbox31"_s, RegistryValue::integer(0)}, {u"UpDown6"_s, RegistryValue::integer(7)}},
         Spin::NeverDrawnHits,
         5},
        {"any integer but 0 is true",
         {{u"Chekcbox31"_s, RegistryValue::integer(-3)}, {u"UpDown6"_s, RegistryValue::integer(9)}},
         Spin::NeverDrawnHits,
         7},
        {"below the range", {{u"UpDown6"_s, RegistryValue::integer(-40)}}, Spin::NeverDrawnHits, 3},
        {"above the range", {{u"UpDown8"_s, RegistryValue::integer(99)}}, Spin::RowCount, 12},
        {"far below the range",
         {{u"UpDown1"_s, RegistryValue::integer(INT32_MIN)}},
         Spin::CrossSumFrom,
         21},
    };
    // Each case starts from an empty key, so every value not listed is absent and keeps its
    // designed value.
    for (const auto& c : cases) {
        KeyValues key;
        for (const NamedValue& v : c.stored)
            key.set(v.name, v.value);
        Started started(&key);
        EXPECT_EQ(started.model().controls().position(c.spinner), c.expected) << c.label;
    }
}

// Numbers must be 1..54 and keys 0..9, written without leading zeros: "07" gives 7 in both, "0"
// fits only the key, "54" and "10" fit only the number, and "55" and "abc" fit neither.
TEST(Settings, TipFieldsPassTheirValidation)
{
    const struct
    {
        QString stored;
        QString number;
        QString key;
    } cases[] = {
        {u"07"_s, u"7"_s, u"7"_s},
        {u"0"_s, QString(), u"0"_s},
        {u"54"_s, u"54"_s, QString()},
        {u"55"_s, QString(), QString()},
        {u"10"_s, u"10"_s, QString()},
        {u"abc"_s, QString(), QString()},
    };
    for (const auto& c : cases) {
        KeyValues key;
        key.setText(u"Edit43"_s, c.stored); // row 7, first number
        key.setText(u"Edit48"_s, c.stored); // row 7, key
        Started started(&key);
        // A field that fails its validation stays empty rather than keeping the stored text.
        EXPECT_EQ(started.model().sheet().field(7, 1), c.number) << c.stored.toStdString();
        EXPECT_EQ(started.model().sheet().field(7, 6), c.key) << c.stored.toStdString();
    }
}

TEST(Settings, ChartStartDateWithinTheLastWeekIsReset)
{
    // The stored form is an 8-byte little-endian double counting days.
    const auto dayCount = [](double days) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(days, bytes.data());
        return RegistryValue::binary(bytes);
    };
    // Turns a date into the same stored form, so cases can be given as dates.
    const auto stored = [&dayCount](QDate date) { return dayCount(dayCountFromDate(date)); };
    const QDate minimum = FormControls::kMinimumDate;
    const struct
    {
        const char* label;
        std::optional<RegistryValue> value;
        QDate expected;
    } cases[] = {
        {"eight days ago", stored(kToday.addDays(-8)), kToday.addDays(-8)},
        {"seven days ago", stored(kToday.addDays(-7)), kToday.addDays(-7)},
        {"six days ago", stored(kToday.addDays(-6)), minimum},
        {"yesterday", stored(kToday.addDays(-1)), minimum},
        {"in the future", stored(kToday.addDays(30)), minimum},
        {"the minimum", stored(minimum), minimum},
        {"before the minimum", stored(minimum.addDays(-1)), minimum},
        {"a time of day", dayCount(38656.75), QDate(2005, 10, 31)},
        {"not a number", RegistryValue::binary(QByteArray::fromHex("000000000000f87f")), minimum},
        {"four bytes", RegistryValue::binary("\x01\x02\x03\x04"), minimum},
        {"a text", RegistryValue::text(u"2010-01-01"_s), minimum},
        {"absent", std::nullopt, minimum},
    };
    for (const auto& c : cases) {
        KeyValues key;
        if (c.value)
            key.set(u"DateTimePicker2"_s, *c.value);
        Started started(&key);
        EXPECT_EQ(started.model().controls().chartStartDate(), c.expected) << c.label;
        // The close always writes the date, and writes the one shown, so a reset value is not
        // carried back into the file.
        const std::optional<QByteArray> written = started.written().binary(u"DateTimePicker2");
        ASSERT_TRUE(written) << c.label;
        EXPECT_EQ(*written, stored(c.expected).toBinary()) << c.label;
    }
}

// An integer sets the LinkPage box, a non-empty text clears it, and an empty text, bytes or an
// absent value leave it as it was.
TEST(Settings, LinkPageSwitchReadsAsBoolOrText)
{
    const struct
    {
        const char* label;
        std::optional<RegistryValue> value;
        bool checkedBefore;
        bool checkedAfter;
    } cases[] = {
        {"true", RegistryValue::integer(1), false, true},
        {"false", RegistryValue::integer(0), true, false},
        {"a text unchecks", RegistryValue::text(u"http://old.example/"_s), true, false},
        {"an empty text leaves it", RegistryValue::text(QString()), true, true},
        {"bytes leave it", RegistryValue::binary("\x01"), true, true},
        {"absent leaves it", std::nullopt, true, true},
    };
    for (const auto& c : cases) {
        KeyValues key;
        if (c.value)
            key.set(u"Browser"_s, *c.value);
        key.setInteger(u"ZWEIPREIS"_s, 1); // a wrong type in the group before does not reach it
        // Uses a fixture rather than Started so the check box can be set before createForm loads.
        test::ModelFixture fx(kToday);
        fx.model->controls().setChecked(Check::LinkPage, c.checkedBefore);
        createForm(*fx.model, kDesignedHeight, &key);
        EXPECT_EQ(fx.model->controls().isChecked(Check::LinkPage), c.checkedAfter) << c.label;
        KeyValues written;
        writeSettings(*fx.model, written, true);
        // Whatever was read, the close writes the state back as an integer 1 or 0.
        EXPECT_EQ(written.integer(u"Browser"), c.checkedAfter ? 1 : 0) << c.label;
    }
}

TEST(Settings, AWindowClosedMaximisedKeepsTheLastNormalSize)
{
    KeyValues key;
    key.setInteger(u"height"_s, 600);
    key.setInteger(u"width"_s, 700);
    Started started(&key);
    EXPECT_EQ(started.model().windowSize, QSize(700, 600));
    started.model().windowSize = QSize(1920, 1080); // what a maximised window measures
    // With the window not normal, writeSettings leaves height and width in the key as loaded, so a
    // later start opens at 700 by 600 rather than the maximised size.
    writeSettings(started.model(), key, false);
    EXPECT_EQ(key.integer(u"height"), 600);
    EXPECT_EQ(key.integer(u"width"), 700);
    writeSettings(started.model(), key, true);
    EXPECT_EQ(key.integer(u"height"), 1080);
    EXPECT_EQ(key.integer(u"width"), 1920);
}

TEST(Settings, AFailedSaveIsReportedAndKeepsThePreviousFile)
{
    QTemporaryDir config;
    // A store rooted in a temporary folder, so the test never touches real settings.
    const ValueStore store(config.path());
    Started started(nullptr);
    StoreKey key = store.openKey(ValueStore::kProgramKey);
    // An empty string means the save worked; a failure returns a message.
    ASSERT_EQ(saveSettings(started.model(), key, true), QString());
    const QByteArray before = test::readBytes(*store.filePath(ValueStore::kProgramKey));
    ASSERT_FALSE(before.isEmpty());

    // A folder where the lock file belongs: the save cannot lock, so it writes nothing.
    const QString lock = *store.filePath(ValueStore::kProgramKey) + u".lock"_s;
    // Removes any lock file so that a folder can be made at the lock file's path.
    QFile::remove(lock);
    ASSERT_TRUE(QDir().mkpath(lock));
    // A change that a successful write would put in the file, so an unchanged file shows nothing
    // was written.
    started.model().sheet().setField(1, 1, u"9"_s);
    EXPECT_FALSE(saveSettings(started.model(), key, true).isEmpty());
    EXPECT_EQ(test::readBytes(*store.filePath(ValueStore::kProgramKey)), before);

    // Once the folder is gone, the same key saves again and the change reaches the file.
    ASSERT_TRUE(QDir(lock).removeRecursively());
    EXPECT_EQ(saveSettings(started.model(), key, true), QString());
    EXPECT_EQ(store.openKey(ValueStore::kProgramKey).text(u"Edit1"), u"9"_s);
}

// Each program saves only what it changed since its start, so two programs closing one after
// the other, and an import while they ran, keep each other's changes.
TEST(Settings, ProgramsClosingOneAfterTheOtherKeepEachOthersChanges)
{
    QTemporaryDir config;
    const ValueStore store(config.path());
    {
        // The first save creates the file with every value, so the later keys load a complete set.
        Started first(nullptr);
        StoreKey key = store.openKey(ValueStore::kProgramKey);
        ASSERT_EQ(saveSettings(first.model(), key, true), QString());
    }
    StoreKey keyA = store.openKey(ValueStore::kProgramKey);
    StoreKey keyB = store.openKey(ValueStore::kProgramKey);
    // A StoreKey is passed where createForm takes a KeyValues pointer, so both programs start from
    // what the file held.
    Started a(&keyA);
    Started b(&keyB);
    // Each program changes a different value; a save that wrote every value would overwrite the
    // other program's change.
    a.model().sheet().setField(1, 1, u"7"_s);
    b.model().controls().setPosition(Spin::RowCount, 9);
    {
        // An import while both run, saved straight away; it must survive both closes.
        StoreKey imported = store.openKey(ValueStore::kProgramKey);
        imported.setText(u"ServiceBase"_s, u"http://127.0.0.1:9"_s);
        imported.save();
    }

    EXPECT_EQ(saveSettings(a.model(), keyA, true), QString());
    // B closes with its window not normal, which must not disturb the values A just saved.
    EXPECT_EQ(saveSettings(b.model(), keyB, false), QString());

    const StoreKey stored = store.openKey(ValueStore::kProgramKey);
    EXPECT_EQ(stored.text(u"Edit1"), u"7"_s);
    EXPECT_EQ(stored.integer(u"UpDown8"), 9);
    EXPECT_EQ(stored.text(u"ServiceBase"), u"http://127.0.0.1:9"_s);
    Started third(&stored);
    EXPECT_EQ(third.model().sheet().field(1, 1), u"7"_s);
    EXPECT_EQ(third.model().controls().position(Spin::RowCount), 9);
    EXPECT_EQ(third.model().services().serviceBase, u"http://127.0.0.1:9"_s);
}

// Values of any type and content under every stored name: the load never fails, leaves every
// control within what it can show, and what the close then writes loads back unchanged.
TEST(Settings, AnyStoredValuesLoadIntoAValidWindow)
{
    const KeyValues names = changedSettings();
    // A fixed seed makes every round reproducible.
    std::mt19937 random(20240601);
    // Uniform over 0..below - 1.
    const auto pick = [&random](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    // Either extreme, a small value from -20 to 99, or any 32-bit value.
    const auto anyInteger = [&]() -> qint32 {
        switch (pick(4)) {
        case 0:
            return std::numeric_limits<qint32>::min();
        case 1:
            return std::numeric_limits<qint32>::max();
        case 2:
            return pick(120) - 20;
        default:
            return static_cast<qint32>(random());
        }
    };
    // Between 0 and upTo bytes of any value.
    const auto anyBytes = [&](int upTo) {
        QByteArray bytes(pick(upTo + 1), '\0');
        for (char& c : bytes)
            c = static_cast<char>(pick(256));
        return bytes;
    };
    // A number as text, Latin-1 bytes, or up to 2999 nines, far beyond any integer.
    const auto anyText = [&]() {
        switch (pick(3)) {
        case 0:
            return QString::number(anyInteger());
        case 1:
            return QString::fromLatin1(anyBytes(12));
        default:
            return QString(pick(3000), QChar(u'9'));
        }
    };

    // The registry's types beyond text, binary and integer.
    constexpr int kOtherKinds[] = {0, 2, 5, 6, 7, 8, 9, 10, 11};
    for (int round = 0; round < 200; ++round) {
        KeyValues key;
        for (const NamedValue& v : names.list()) {
            // Six choices for each name: absent, an integer, a text, bytes, another registry type,
            // or the value the program itself writes.
            switch (pick(6)) {
            case 0:
                break; // absent
            case 1:
                key.set(v.name, RegistryValue::integer(anyInteger()));
                break;
            case 2:
                key.set(v.name, RegistryValue::text(anyText()));
                break;
            case 3:
                key.set(v.name, RegistryValue::binary(anyBytes(10)));
                break;
            case 4:
                key.set(v.name, RegistryValue::other(kOtherKinds[pick(9)], anyBytes(9)));
                break;
            default:
                key.set(v.name, v.value); // as the program writes it
                break;
            }
        }
        const std::string label = "round " + std::to_string(round);
        Started loaded(&key);
        const FormControls& controls = loaded.model().controls();
        // Every spinner position must lie within its range, whatever was stored.
        for (const ControlSpec& spec : controlTable()) {
            if (spec.kind != ControlKind::Spinner)
                continue;
            const Spinner& spinner = controls.spinner(static_cast<Spin>(spec.number));
            EXPECT_GE(spinner.position, spinner.minimum) << label;
            EXPECT_LE(spinner.position, spinner.maximum) << label;
        }
        // UpDown6's maximum follows the loaded check box, even when the stored values disagree.
        EXPECT_EQ(controls.spinner(Spin::NeverDrawnHits).maximum,
                  controls.isChecked(Check::KeyCountsAsHit) ? 7 : 5)
            << label;
        EXPECT_GE(controls.keyOption(), 0) << label;
        EXPECT_LE(controls.keyOption(), 2) << label;
        // A non-empty field holds a plain integer with no leading zeros or sign, within 1..54, or
        // within 0..9 in the key column.
        for (int row = 1; row <= TipSheet::kRows; ++row) {
            for (int column = 1; column <= TipSheet::kFields; ++column) {
                const QString field = loaded.model().sheet().field(row, column);
                if (field.isEmpty())
                    continue;
                bool number = false;
                const int value = field.toInt(&number);
                EXPECT_TRUE(number) << label;
                EXPECT_EQ(QString::number(value), field) << label;
                EXPECT_GE(value, column == TipSheet::kKeyColumn ? 0 : 1) << label;
                EXPECT_LE(value, column == TipSheet::kKeyColumn ? 9 : 54) << label;
            }
        }
        // The loaded chart start date is never before the minimum or within the last seven days.
        EXPECT_GE(controls.chartStartDate(), FormControls::kMinimumDate) << label;
        EXPECT_LE(controls.chartStartDate(), kToday.addDays(-7)) << label;

        // Loading what the close wrote and writing again gives the same list, so a second start
        // changes nothing.
        const KeyValues written = loaded.written();
        Started again(&written);
        EXPECT_EQ(again.written().list(), written.list()) << label;
    }
}

} // namespace
} // namespace divoziz
