// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/settings.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include <QtEndian>

#include "core/model/controltable.h"
#include "core/model/drawrecord.h"
#include "core/model/formmodel.h"
#include "core/platform/keyvalues.h"
#include "core/platform/registryfile.h"
#include "core/platform/storekey.h"
#include "core/platform/valuestore.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Value names of the single values; the option controls' names come from the control table.
constexpr auto kNeuerSchein = u"NeuerSchein";
constexpr auto kLand = u"Land";
constexpr auto kHeight = u"height";
constexpr auto kWidth = u"width";
constexpr auto kTippTop = u"TippTop";
constexpr auto kTippLeft = u"TippLeft";
constexpr auto kSprache = u"Sprache";
constexpr auto kRadioF8 = u"RadioF8";
constexpr auto kOnlineabgabe = u"Onlineabgabe";
constexpr auto kDruckSchrift = u"DruckSchrift";
constexpr auto kDruckFontColor = u"DruckFontColor";
constexpr auto kDruckFontSize = u"DruckFontSize";
constexpr auto kDruckFontName = u"DruckFontName";
// The stake of one row of a system, in cents.
constexpr auto kSystemeinsatz = u"Systemeinsatz";
// The slip position stored last: the picture of the slip.
constexpr int kSlipPictureNumber = 14;

// A text value that is the text of a control of the same or another name. Absent, it gives
// the control the text `absent`, or leaves the control's own text when there is none.
struct StoredText
{
    const char16_t* valueName;
    const char16_t* control;
    // Null means an absent value leaves the control's text; an empty string still sets the control
    // to empty text, as the proxy host does.
    const char16_t* absent = nullptr;
};

// The fees give no absent text, so a missing fee value keeps the control's own text.
constexpr StoredText kFees[] = {
    {u"ZWEIPREIS", control::kTwoDrawFee},
    {u"EINPREIS", control::kOneDrawFee},
};
// The proxy values are named after their controls; absent values reset the host to empty and the
// port to "80".
constexpr StoredText kProxy[] = {
    {control::kProxyHost, control::kProxyHost, u""},
    {control::kProxyPort, control::kProxyPort, u"80"},
};

struct StoredAddress
{
    const char16_t* valueName;
    // A pointer to the ServiceAddresses field the stored text belongs in, so a single loop both
    // reads and writes every address.
    QString ServiceAddresses::*member;
};

constexpr StoredAddress kAddresses[] = {
    {u"ServiceBase", &ServiceAddresses::serviceBase},
    {u"HomePage", &ServiceAddresses::homePage},
    {u"ProductPage", &ServiceAddresses::productPage},
    {u"ResultsPage", &ServiceAddresses::resultsPage},
    {u"InstallerDownload", &ServiceAddresses::installerDownload},
};

QString name(const char16_t* valueName)
{
    return QString::fromUtf16(valueName);
}

void loadText(FormControls& controls, const KeyValues& key, const StoredText& stored)
{
    // A stored text wins; only an absent value brings in the absent text. A ValueTypeError from
    // reading is not caught here, so it ends the caller's guarded group.
    const QString control = name(stored.control);
    if (const std::optional<QString> text = key.text(stored.valueName))
        controls.setText(control, *text);
    else if (stored.absent)
        controls.setText(control, name(stored.absent));
}

QString tipFieldName(int row, int column)
{
    // The value name is the tip field's control name, "Edit" followed by the number
    // TipSheet::editNumber gives for that row and column.
    return u"Edit"_s + QString::number(TipSheet::editNumber(row, column));
}

QString slipPositionName(int number)
{
    // E.g. slip position 3 is stored as "Edit3F8".
    return u"Edit"_s + QString::number(number) + u"F8"_s;
}

// The check boxes stored as "Chekcbox<n>"; the link page switch is stored apart.
bool isChekcbox(const ControlSpec& spec)
{
    // Check boxes with their own group are stored by the last loop of loadSettings and
    // writeSettings, and the link page box by its own code, so neither is also stored under its
    // Chekcbox name.
    return spec.kind == ControlKind::CheckBox && !spec.ownGroup &&
           &spec != &controlSpec(Check::LinkPage);
}

bool isDesignedSpinner(const ControlSpec& spec)
{
    // Spinners with their own group are left to the last loop that handles own-group controls.
    return spec.kind == ControlKind::Spinner && !spec.ownGroup;
}

// Runs one group of the load order: a value of an unexpected type ends the group there, and
// loading goes on with the next group.
template <typename Group> void guarded(Group&& group)
{
    // Only ValueTypeError is swallowed; any other exception leaves loadSettings. What the group
    // set before the error stays set.
    try {
        group();
    } catch (const ValueTypeError&) {
    }
}

// A date as stored: the day count as a little-endian IEEE 754 double.
QByteArray encodeDate(QDate date)
{
    const double days = dayCountFromDate(date);
    quint64 bits = 0;
    // The double's bits are copied into an integer so qToLittleEndian can order the bytes the same
    // way on any host; the result is always eight bytes.
    std::memcpy(&bits, &days, sizeof bits);
    QByteArray bytes(sizeof bits, Qt::Uninitialized);
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

std::optional<QDate> decodeDate(const QByteArray& bytes)
{
    // Any length but eight bytes, an empty value included, gives no date, and the caller falls
    // back to the minimum date.
    if (bytes.size() != static_cast<qsizetype>(sizeof(double)))
        return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double days = 0.0;
    std::memcpy(&days, &bits, sizeof days);
    const QDate date = dateFromDayCount(days);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

void loadChartStartDate(FormModel& model, const KeyValues& key)
{
    FormControls& controls = model.controls();
    // applied stays false when the value is absent, has the wrong type or length, decodes to an
    // invalid date or is refused by setChartStartDate; each case gives the minimum date.
    bool applied = false;
    try {
        if (const std::optional<QByteArray> bytes = key.binary(control::kChartStartPicker)) {
            if (const std::optional<QDate> date = decodeDate(*bytes))
                applied = controls.setChartStartDate(*date);
        }
    } catch (const ValueTypeError&) {
    }
    if (!applied)
        controls.setChartStartDate(FormControls::kMinimumDate);
    // A start date within the last week would leave the charts almost empty.
    if (controls.chartStartDate() > model.today().addDays(-7))
        controls.setChartStartDate(FormControls::kMinimumDate);
}

// The check boxes, then the country, the window's size, the tip sheet's place and the
// language.
void loadChecksAndWindow(FormModel& model, const KeyValues& key)
{
    FormControls& controls = model.controls();
    HeldSettings& held = model.heldSettings();
    // An absent value leaves a box as it is; a value of the wrong type ends the whole group, so
    // the country, size, tip place and language are then not read.
    for (const ControlSpec& spec : controlTable()) {
        if (!isChekcbox(spec))
            continue;
        if (const std::optional<bool> checked = key.boolean(spec.settingsName()))
            controls.setValue(spec, *checked ? 1 : 0);
    }
    // Before the spinner positions, so a stored 7 survives while the key counts as a hit.
    controls.applyUpDown6Maximum();
    // Each value_or keeps the value held before when the name is absent.
    held.Land = key.integer(kLand).value_or(held.Land);
    model.windowSize.setHeight(key.integer(kHeight).value_or(model.windowSize.height()));
    model.windowSize.setWidth(key.integer(kWidth).value_or(model.windowSize.width()));
    // The tip sheet's place is reset to the designed one first, so an absent value gives the
    // designed place rather than the place held before.
    held.TippTop = HeldSettings::kDesignedTippTop;
    held.TippLeft = HeldSettings::kDesignedTippLeft;
    held.TippTop = key.integer(kTippTop).value_or(held.TippTop);
    held.TippLeft = key.integer(kTippLeft).value_or(held.TippLeft);
    // The language is zeroed first, so an absent value leaves 0, which names no language of the
    // menu.
    model.sprache = 0;
    model.sprache = key.integer(kSprache).value_or(model.sprache);
}

void loadKeyOption(FormControls& controls, const KeyValues& key)
{
    const ControlSpec& radio = keyOptionSpec();
    // An absent value leaves the option as it is.
    if (const std::optional<qint32> index = key.integer(radio.settingsName()))
        controls.setValue(radio, *index);
}

// The spinner positions, then the twelve rows of the tip sheet.
void loadPositionsAndTips(FormModel& model, const KeyValues& key)
{
    FormControls& controls = model.controls();
    // A spinner whose value is absent keeps its position.
    for (const ControlSpec& spec : controlTable()) {
        if (!isDesignedSpinner(spec))
            continue;
        if (const std::optional<qint32> position = key.integer(spec.settingsName()))
            controls.setValue(spec, *position);
    }
    TipSheet& sheet = model.sheet();
    // Every field of every row is set: an absent field becomes empty instead of keeping its old
    // text.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            sheet.setField(row, column, key.text(tipFieldName(row, column)).value_or(QString()));
    }
}

// The positions on the paper slip (the picture's last), the F8 choice and the online play.
void loadSlipPositions(FormModel& model, const KeyValues& key)
{
    HeldSettings& held = model.heldSettings();
    // A slot keeps its held text when its value is absent.
    const auto readSlipPosition = [&](size_t i) {
        if (const std::optional<QString> text =
                key.text(slipPositionName(kSlipPositions[i].number)))
            held.slipPositions[i] = *text;
    };
    // The picture's slot is skipped in the loop and read after all the others; when no slot has
    // the picture's number, picture stays 0 and slot 0 is simply read again.
    size_t picture = 0;
    for (size_t i = 0; i < kSlipPositionCount; ++i) {
        if (kSlipPositions[i].number == kSlipPictureNumber)
            picture = i;
        else
            readSlipPosition(i);
    }
    readSlipPosition(picture);
    held.radioF8 = key.integer(kRadioF8).value_or(held.radioF8);
    // Unlike the F8 choice, online play defaults to 1 when absent, not to the value held before.
    model.OnlineSpiel = key.integer(kOnlineabgabe).value_or(1);
}

void loadPrintFont(PrintFont& font, const KeyValues& key)
{
    // An absent or empty style gives style 0; a style of more than one byte leaves the whole font
    // unchanged, colour, size and name included.
    const QByteArray style = key.binary(kDruckSchrift).value_or(QByteArray());
    if (style.size() > 1)
        return; // not a style byte: the font stays as it is
    font.colour = key.integer(kDruckFontColor).value_or(font.colour);
    font.size = key.integer(kDruckFontSize).value_or(font.size);
    font.name = key.text(kDruckFontName).value_or(font.name);
    font.style = style.isEmpty() ? quint8(0) : static_cast<quint8>(style.at(0));
}

// The link page switch: a text where a number belongs switches it off unless it is empty.
void loadLinkPage(FormControls& controls, const KeyValues& key)
{
    // The type error is caught here instead of by guarded, so a wrong type never stops the later
    // groups; a type other than text leaves the box as it is.
    const ControlSpec& linkPage = controlSpec(Check::LinkPage);
    try {
        if (const std::optional<bool> checked = key.boolean(linkPage.settingsName()))
            controls.setValue(linkPage, *checked ? 1 : 0);
    } catch (const ValueTypeError& error) {
        if (error.actual() == RegistryType::Text &&
            !key.text(linkPage.settingsName()).value_or(QString()).isEmpty())
            controls.setValue(linkPage, 0);
    }
}

// The service addresses, the links showing two of them, the address field and the proxy.
void loadServices(FormModel& model, const KeyValues& key)
{
    FormControls& controls = model.controls();
    ServiceAddresses& services = model.services();
    guarded([&] {
        // An address absent from the key keeps the model's value.
        for (const StoredAddress& address : kAddresses) {
            if (const std::optional<QString> text = key.text(address.valueName))
                services.*address.member = *text;
        }
    });
    // Every trailing slash is removed, e.g. "base//" becomes "base"; a base made only of slashes
    // becomes empty.
    while (services.serviceBase.endsWith(u'/'))
        services.serviceBase.chop(1);
    // The links are set even when the address group stopped early, and then show whatever
    // addresses the model holds.
    controls.setText(name(control::kUpdateLink), services.productPage);
    controls.setText(name(control::kResultsLink), services.resultsPage);

    guarded([&] {
        // The address field defaults to the home page, which by now holds any stored home page.
        controls.setText(name(control::kAddressEdit),
                         key.text(control::kAddressEdit).value_or(services.homePage));
        for (const StoredText& proxy : kProxy)
            loadText(controls, key, proxy);
    });
}

} // namespace

void loadSettings(FormModel& model, const KeyValues& key)
{
    HeldSettings& held = model.heldSettings();
    guarded([&] { held.neuerSchein = key.integer(kNeuerSchein).value_or(held.neuerSchein); });
    guarded([&] { loadChecksAndWindow(model, key); });
    guarded([&] { loadKeyOption(model.controls(), key); });
    guarded([&] { loadPositionsAndTips(model, key); });
    guarded([&] { loadSlipPositions(model, key); });
    // Without a style value the print font is not touched, so a colour, size or name stored alone
    // is ignored.
    if (key.contains(kDruckSchrift))
        guarded([&] { loadPrintFont(held.printFont, key); });
    guarded([&] {
        for (const StoredText& fee : kFees)
            loadText(model.controls(), key, fee);
    });
    // Not wrapped in guarded: loadLinkPage catches the type error itself, and so do loadServices
    // and loadChartStartDate below.
    loadLinkPage(model.controls(), key);
    // sortieren is set to true on every load, whatever the key holds.
    model.sortieren = true;
    loadServices(model, key);
    loadChartStartDate(model, key);

    guarded([&] {
        // E.g. a stored 0 or -50 gives kDefaultRowStakeCents; an absent value keeps the current
        // stake, or gives the default when that is not positive.
        const qint32 stake = key.integer(kSystemeinsatz).value_or(model.rowStakeCents);
        // A stake of nothing or less prices nothing; the default stands in for it.
        model.rowStakeCents = stake > 0 ? stake : FormModel::kDefaultRowStakeCents;
    });
    guarded([&] {
        // Controls with their own group are read last, each under its own value name; an absent
        // value leaves the control as it is.
        for (const ControlSpec& spec : controlTable()) {
            if (spec.ownGroup) {
                if (const std::optional<qint32> value = key.integer(spec.settingsName()))
                    model.controls().setValue(spec, *value);
            }
        }
    });
}

void writeSettings(const FormModel& model, KeyValues& key, bool normalWindow)
{
    const FormControls& controls = model.controls();
    const HeldSettings& held = model.heldSettings();
    const auto setInteger = [&key](const char16_t* valueName, qint32 value) {
        key.setInteger(name(valueName), value);
    };
    const auto setText = [&key](const char16_t* valueName, const QString& value) {
        key.setText(name(valueName), value);
    };

    // A value the store cannot keep ends the writing there; what was written before is saved.
    try {
        setInteger(kNeuerSchein, held.neuerSchein);
        for (const ControlSpec& spec : controlTable()) {
            if (isChekcbox(spec))
                key.setBoolean(spec.settingsName(), controls.value(spec) != 0);
        }
        // When normalWindow is false, height and width are not written and the key keeps the
        // values it had.
        if (normalWindow) {
            setInteger(kHeight, model.windowSize.height());
            setInteger(kWidth, model.windowSize.width());
        }
        setInteger(kSprache, model.sprache);
        setInteger(kTippTop, held.TippTop);
        setInteger(kTippLeft, held.TippLeft);
        key.setInteger(keyOptionSpec().settingsName(), controls.keyOption());
        for (const ControlSpec& spec : controlTable()) {
            if (isDesignedSpinner(spec))
                key.setInteger(spec.settingsName(), controls.value(spec));
        }
        for (int row = 1; row <= TipSheet::kRows; ++row) {
            for (int column = 1; column <= TipSheet::kFields; ++column)
                key.setText(tipFieldName(row, column), model.sheet().field(row, column));
        }
        for (const StoredText& fee : kFees)
            setText(fee.valueName, controls.text(name(fee.control)));
        const ControlSpec& linkPage = controlSpec(Check::LinkPage);
        key.setBoolean(linkPage.settingsName(), controls.value(linkPage) != 0);
        setText(control::kAddressEdit, controls.text(name(control::kAddressEdit)));
        for (const StoredText& proxy : kProxy)
            setText(proxy.valueName, controls.text(name(proxy.control)));
        // The date is written as the eight little-endian bytes that decodeDate reads back.
        key.setBinary(name(control::kChartStartPicker), encodeDate(controls.chartStartDate()));
        setInteger(kLand, held.Land);
        for (const StoredAddress& address : kAddresses)
            setText(address.valueName, model.services().*address.member);

        // The inner try lets a failure among the slip positions, print font, online play and stake
        // skip only the rest of those, so the own-group controls are still written.
        try {
            for (size_t i = 0; i < kSlipPositionCount; ++i)
                key.setText(slipPositionName(kSlipPositions[i].number), held.slipPositions[i]);
            setInteger(kRadioF8, held.radioF8);
            const PrintFont& font = held.printFont;
            // The style is written as exactly one byte, the only size loadPrintFont accepts.
            key.setBinary(name(kDruckSchrift), QByteArray(1, static_cast<char>(font.style)));
            setInteger(kDruckFontColor, font.colour);
            setInteger(kDruckFontSize, font.size);
            setText(kDruckFontName, font.name);
            setInteger(kOnlineabgabe, model.OnlineSpiel);
            setInteger(kSystemeinsatz, model.rowStakeCents);
        } catch (const std::invalid_argument&) {
        }
        for (const ControlSpec& spec : controlTable()) {
            if (spec.ownGroup)
                key.setInteger(spec.settingsName(), controls.value(spec));
        }
    } catch (const std::invalid_argument&) {
    }
}

QString saveSettings(const FormModel& model, StoreKey& key, bool normalWindow)
{
    // writeSettings catches its own errors; only the save can fail, and then its message is
    // returned, while an empty text means the key was saved.
    writeSettings(model, key, normalWindow);
    try {
        key.save();
    } catch (const CommandError& error) {
        return error.message();
    }
    return {};
}

SettingsImport importSettings(const ValueStore& store, const QString& path)
{
    // A file that is not a registry export throws CommandError before any key is opened.
    const RegistryFileContent content = readRegistryFile(path);
    if (!content.isRegistryFile)
        throw CommandError(u"\""_s + path + u"\" is no registry export file"_s);

    SettingsImport result;
    std::vector<StoreKey> keys;
    for (const RegistrySection& section : content.sections) {
        const std::optional<QString> keyPath = ValueStore::keyOfSection(section.path);
        // A section that maps to no key of the store is listed and skipped.
        if (!keyPath) {
            result.ignoredSections.append(section.path);
            continue;
        }
        // A linear search over the keys opened so far: sections naming the same key merge into one
        // StoreKey and add to one count entry.
        qsizetype index = 0;
        while (index < static_cast<qsizetype>(keys.size()) &&
               keys[static_cast<size_t>(index)].keyPath() != *keyPath)
            ++index;
        if (index == static_cast<qsizetype>(keys.size())) {
            keys.push_back(store.openKey(*keyPath));
            // keys and result.keys grow together, so one index addresses both.
            result.keys.push_back({*keyPath});
        }
        keys[static_cast<size_t>(index)].merge(section);
        SettingsImport::Key& counts = result.keys[static_cast<size_t>(index)];
        counts.set += section.values.count();
        counts.removed += section.removedNames.size();
    }
    // One import, one change: a key that cannot be written leaves the other as it was too.
    std::vector<StoreKey*> saved;
    // The pointers are taken only after keys has stopped growing, since push_back may move the
    // StoreKey objects.
    for (StoreKey& key : keys)
        saved.push_back(&key);
    // Nothing is saved before this call; an error from saveTogether passes to the caller and no
    // result is returned.
    StoreKey::saveTogether(saved);
    return result;
}

} // namespace divoziz
