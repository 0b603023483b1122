// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSet>

#include "core/model/designedtexts.h"
#include "core/shell/startup.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

TEST(CreateStep, SetsTheStateFieldsAndTheEndDate)
{
    test::ModelFixture fx(QDate(2026, 8, 18));
    FormModel& model = *fx.model;
    // Cleared first so the check below shows that createForm turns sorting back on.
    model.sortieren = false;
    // The spin counts thousands, so position 120 is expected to become a LaufMax of 120000.
    model.controls().setPosition(Spin::RunLimitThousands, 120);
    // An end date long past, which createForm is expected to replace with the fixture's date,
    // 2026-08-18.
    model.controls().setEndDate(QDate(2010, 1, 1));
    // The random seed is expected to come from these clock ticks, so the seed check below compares
    // against the same value.
    fx.clock.setTicks(0xDEADBEEFu);

    createForm(model, 447);

    EXPECT_EQ(model.Groesse, 447);
    EXPECT_TRUE(model.sortieren);
    EXPECT_FALSE(model.work().run.isRunning());
    EXPECT_EQ(model.LaufMax, 120000);
    EXPECT_EQ(model.random().seed(), 0xDEADBEEFu);
    EXPECT_EQ(model.controls().endDate(), QDate(2026, 8, 18));
    EXPECT_EQ(model.SoundName, u"yippee.wav"_s);
}

TEST(CreateStep, ProxyPortDefaultsOnlyWithoutAHost)
{
    test::ModelFixture fx;
    createForm(*fx.model, 447);
    // With no proxy host set, the port edit gets the default 80.
    EXPECT_EQ(fx.model->controls().text(u"ProxyPortEdit"_s), u"80"_s);

    test::ModelFixture withHost;
    // Once a host is given, the port the user typed must survive createForm unchanged.
    withHost.model->controls().setText(u"ProxyHostEdit"_s, u"proxy.local"_s);
    withHost.model->controls().setText(u"ProxyPortEdit"_s, u"3128"_s);
    createForm(*withHost.model, 447);
    EXPECT_EQ(withHost.model->controls().text(u"ProxyPortEdit"_s), u"3128"_s);
}

TEST(CreateStep, StartPictureIsTodaysDrawAndTheNumberDistribution)
{
    test::ModelFixture fx(QDate(2024, 1, 30));
    // Two draws before the fixture's date; the later one, of 2024-01-21, is the one the start
    // picture should show.
    fx.writeDraws({test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1),
                   test::record(QDate(2024, 1, 21), {3, 9, 17, 30, 41}, 4)});
    FormModel& model = *fx.model;
    createForm(model, 447);
    // Row 1 becomes 9, 20, 30, 40, 50; against the draw 3, 9, 17, 30, 41 only 9 and 30 hit, hence
    // the expected "2".
    model.sheet().setField(1, 1, u"9"_s);
    for (int column = 2; column <= 5; ++column)
        model.sheet().setField(1, column, QString::number(column * 10));

    showStartPicture(model);

    EXPECT_EQ(model.Datum1, QDate(2024, 1, 21));
    EXPECT_EQ(model.sheet().hitsDisplay(1), u"2"_s) << "the sheet is checked against it";
    // The chart index is zero-based, so y(2) belongs to number 3, which appears in both stored
    // draws.
    EXPECT_EQ(model.chart().count(), 54);
    EXPECT_EQ(model.chart().y(2), 2) << "number 3 was drawn twice";
    EXPECT_FALSE(model.chart().valueMarks());
}

TEST(HeightScaling, ScalesByTheHeightRatioOnlyWhenTheHeightChanged)
{
    test::ModelFixture fx;
    FormModel& model = *fx.model;
    createForm(model, 447);
    // One call per step: the height passed in, the factor expected back, and Groesse after the
    // call.
    struct Step
    {
        int height;
        double factor;
        int groesse;
    };
    const Step steps[] = {
        {447, 1.0, 447}, // first layout at the designed height
        {894, 2.0, 894},
        {894, 1.0, 894}, // a width change arrives with the same height
        {447, 0.5, 447},
        {0, 1.0, 447}, // a collapsed window is not a scale of zero
    };
    // The steps run in order on one model, because each factor is the new height divided by the
    // Groesse left by the previous step, e.g. 894 / 447 = 2.0 and then 447 / 894 = 0.5.
    for (const Step& step : steps) {
        EXPECT_DOUBLE_EQ(scaleForHeight(model, step.height), step.factor) << step.height;
        EXPECT_EQ(model.Groesse, step.groesse) << step.height;
    }
}

TEST(DesignedTexts, CaptionsAndHintsByDesignerName)
{
    test::ModelFixture fx;
    const FormControls& controls = fx.model->controls();
    EXPECT_EQ(controls.text(u"BitBtn4"_s), u"Tipps berechnen"_s);
    EXPECT_EQ(controls.hint(u"BitBtn4"_s), u"Starten Sie hier die Berechnung der Tippreihen."_s);
    EXPECT_EQ(controls.text(u"Label61"_s), u"10. Tipp"_s);
    EXPECT_EQ(controls.text(u"Label62"_s), u"9. Tipp"_s);
    EXPECT_EQ(controls.hint(u"Label64"_s),
              u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"_s);
    EXPECT_EQ(controls.text(u"OnlineTipp"_s), u"Tipp ab&geben"_s);

    // A name listed twice would silently lose one of its texts.
    QSet<QString> names;
    // Scans every designed entry and flags any name that has already been seen.
    for (const DesignedText& entry : designedTexts()) {
        const QString name = QString::fromUtf16(entry.name);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

TEST(DesignedTexts, ShowHintPutsTheHintIntoPanelOne)
{
    test::ModelFixture fx;
    FormControls& controls = fx.model->controls();
    // showHint looks up the control's hint by name and writes it into the Hint panel.
    controls.showHint(u"SpeedButton11"_s);
    EXPECT_EQ(controls.statusText(StatusPanel::Hint), u"Löschen aller Tipps"_s);
    controls.showHint(u"Warenkorb"_s);
    EXPECT_EQ(controls.statusText(StatusPanel::Hint), QString())
        << "an empty hint clears the panel";
    // A hint set at run time replaces the empty designed one for the next showHint.
    controls.setHint(u"Warenkorb"_s, u"Cart hint"_s);
    controls.showHint(u"Warenkorb"_s);
    EXPECT_EQ(controls.statusText(StatusPanel::Hint), u"Cart hint"_s);
    // Hints touch only the Hint panel and leave the Status panel empty.
    EXPECT_EQ(controls.statusText(StatusPanel::Status), QString());
}

} // namespace
} // namespace divoziz
