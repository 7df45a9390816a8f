// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "BandLists.h"
#include "BandReading.h"
#include "Choice.h"
#include "ConventionalValue.h"
#include "Dialogs.h"
#include "Handlers.h"
#include "ResistanceReading.h"
#include "SelectionList.h"
#include "TypedValue.h"
#include "Unit2.h"

#include <QApplication>
#include <QScopeGuard>

#include <algorithm>
#include <optional>

TForm1 *Form1 = nullptr;

namespace {

using platform::Colour;
constexpr Colour Blue = Colour::Fixed(0x0000ff);
constexpr Colour Fuchsia = Colour::Fixed(0xff00ff);
constexpr Colour Maroon = Colour::Fixed(0x800000);
constexpr Colour Black = Colour::Fixed(0x000000);
constexpr Colour WindowText = Colour::System(QPalette::WindowText);

// The fonts and colours of the layout. System colours are the palette roles that stand
// for them: inactive border and inactive caption text are the window colour, button
// face the button colour, menu the midlight, and a swatch with no colour the base. The
// result box takes the result group's.
const platform::Look WindowLook = {11, false, WindowText, Colour::System(QPalette::Window)};
// clang-format off
const platform::ControlLook Looks[] = {
    // control    px  bold   text        background
    {"Label1",    {13, true,  Blue,       {}}},
    {"Label3",    {13, true,  Blue,       {}}},
    {"Label2",    {13, true,  Blue,       {}}},
    {"Label6",    {32, true,  Blue,       Colour::System(QPalette::Window)}},
    {"ComboBox1", {19, true,  WindowText, {}}},
    {"Button1",   {24, true,  Blue,       {}}},
    {"ComboBox2", {19, true,  WindowText, {}}},
    {"ComboBox3", {19, true,  WindowText, {}}},
    {"Button2",   {19, true,  WindowText, {}}},
    {"Panel1",    {11, false, {},         Colour::System(QPalette::Button)}},
    {"GroupBox1", {19, true,  Blue,       Colour::System(QPalette::Button)}},
    {"Button3",   {19, true,  WindowText, {}}},
    {"Label4",    {32, false, Blue,       {}}},
    {"Edit2",     {13, false, Fuchsia,    Colour::Fixed(0x800000)}},
    {"Edit3",     {13, false, Fuchsia,    Colour::Fixed(0xffff00)}},
    {"Edit4",     {13, false, Fuchsia,    Colour::System(QPalette::Midlight)}},
    {"Edit5",     {13, false, Fuchsia,    Colour::Fixed(0xff0000)}},
    {"Edit6",     {13, false, Fuchsia,    Colour::System(QPalette::Highlight)}},
    {"Edit7",     {13, false, Fuchsia,    Colour::Fixed(0x000000)}},
    {"Edit8",     {13, false, Fuchsia,    Colour::System(QPalette::Base)}},
    {"Edit9",     {13, false, Fuchsia,    Colour::Fixed(0x800080)}},
    {"Edit10",    {13, false, Fuchsia,    Colour::System(QPalette::Base)}},
    {"Edit12",    {13, false, Fuchsia,    Colour::Fixed(0x008000)}},
    {"RadioButton1", {13, true, WindowText, {}}},
    {"RadioButton2", {13, true, WindowText, {}}},
    {"RadioButton3", {13, true, WindowText, {}}},
    {"RadioButton4", {13, true, WindowText, {}}},
};

// What four, five and six bands add, in the layout's fonts and colours: lists and captions
// as the three, the tolerance in the result's blue and the warning in maroon, which reads
// on every colour the result group can take. The chart's new swatches name their colours in
// black, which reads on them where fuchsia would not; gold and silver are drawn as metals.
const platform::ControlLook MoreBandsLooks[] = {
    // control    px  bold   text        background
    {"Label7",    {13, true,  Blue,       {}}},
    {"Label8",    {13, true,  Blue,       {}}},
    {"Label9",    {13, true,  Blue,       {}}},
    {"ComboBox4", {19, true,  WindowText, {}}},
    {"ComboBox5", {19, true,  WindowText, {}}},
    {"ComboBox6", {19, true,  WindowText, {}}},
    {"ComboBox7", {19, true,  WindowText, {}}},
    {"Label10",   {13, false, Blue,       {}}},
    {"Label11",   {13, true,  Maroon,     {}}},
    {"Edit13",    {13, false, Black,      Colour::Metal(qRgb(212, 175, 55))}},
    {"Edit14",    {13, false, Black,      Colour::Metal(qRgb(192, 192, 192))}},
    {"Edit15",    {13, false, Black,      Colour::Fixed(qRgb(255, 192, 203))}},
    {"Button4",   {13, true,  WindowText, {}}},
};
// clang-format on

// With more bands than three the lists stand in two rows: the value bands (digits and
// multiplier) side by side where the three lists stand, the tolerance and temperature
// coefficient on a row beneath them. Each caption stands above its list, 8 px further in,
// as the three lists' do.
constexpr int ValueLefts[] = {232, 314, 396, 478};
constexpr int ValueTop = 136, ValueCaptionTop = 104;
constexpr int LowerLefts[] = {232, 404};
constexpr int LowerTop = 192, LowerCaptionTop = 174;
constexpr int CaptionIndent = 8;
// The result group grows, down towards the drawing and right to the lists' edge, for the
// tolerance and the warning beneath the result box.
constexpr QSize LargeResultGroup(297, 154);
// Thirteen swatches, with gold, silver and pink below black, stand closer than ten.
constexpr int SwatchTop = 24, SwatchPitch = 30;

// What the result box says of its reading beyond its text: the value as people write it,
// with the exact ohms where they add digits, and whether it is a standard value, when the
// mouse rests on it; as people say it, to a screen reader.
void DescribeResult(QLineEdit *box, const reading::ConventionalValue &value)
{
    QString tip = QString::fromStdString(value.written);
    if (value.exact != value.written)
        tip += QStringLiteral("（") + QString::fromStdString(value.exact) + QStringLiteral("）");
    if (!value.standard.empty())
        tip += QLatin1Char('\n') + QString::fromStdString(value.standard);
    box->setToolTip(tip);
    box->setAccessibleDescription(QString::fromStdString(value.spoken));
}

// Every change of its text leaves the result box without a description until the reading
// has finished and gives it one. It remembers whether the reading left a text in it.
class EditResultBox final : public reading::ResultBox
{
public:
    explicit EditResultBox(QLineEdit *edit) : edit_(edit) {}
    void Set(std::string_view text) override
    {
        edit_->setText(QString::fromUtf8(text));
        DescribeResult(edit_, {});
        holdsReading_ = !text.empty();
    }
    void Clear() override
    {
        edit_->clear();
        DescribeResult(edit_, {});
        holdsReading_ = false;
    }
    bool HoldsReading() const { return holdsReading_; }

private:
    QLineEdit *edit_;
    bool holdsReading_ = false;
};

class PlatformMessageBox final : public reading::MessageBox
{
public:
    void Show(std::string_view text) override { platform::ShowMessage(QString::fromUtf8(text)); }
};

std::string ChosenCode(const QComboBox *list)
{
    return reading::BandCode(list->currentText().toStdString());
}

// A band list's items, each shown, and heard, by its colour's name.
QList<platform::SelectionItem> Items(const reading::BandItems &band)
{
    QList<platform::SelectionItem> items;
    for (std::string_view item : band)
        items.push_back({QString::fromUtf8(item), QString::fromUtf8(reading::BandName(item))});
    return items;
}

// The items of a list of more bands: each colour its role offers, with what it means there
// where a name alone does not say it ("金色 ×0.1", "棕色 ±1 %"), shown and heard whole.
QList<platform::SelectionItem> Items(reading::Role role, int count)
{
    QList<platform::SelectionItem> items;
    for (const reading::Colour colour : reading::ColoursOf(role, count)) {
        const QString text = QString::fromStdString(reading::ItemText(role, colour));
        items.push_back({text, text});
    }
    return items;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : platform::Form(parent), Ui::TForm1(), Ui::MoreBands(), Ui::MoreBandsResult(),
      Ui::MoreBandsChart()
{
    // Edit boxes lay out their texts as the layout makes them. Made in the swatches' font,
    // they measure nothing in a font that never shows, which would cost start-up time.
    setFont(platform::LayoutFont(13, false));
    Ui::TForm1::setupUi(this);
    SetLooks(WindowLook, Looks);
    AutoSizeLabels();
    platform::FillSelectionList(ComboBox1, Items(reading::FirstBandItems));
    platform::FillSelectionList(ComboBox2, Items(reading::SecondBandItems));
    platform::FillSelectionList(ComboBox3, Items(reading::MultiplierItems));
    for (QComboBox *list : {ComboBox1, ComboBox2, ComboBox3})
        platform::PickRowsByDigit(list, reading::RowOfDigit);
    platform::MakeOneStop({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
    move(98, 7);

    using platform::Connect;
    Connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Click);
    Connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Click);
    Connect(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Click);
    Connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    Connect(this, &platform::Form::Clicked, this, &TForm1::FormClick);
    Connect(Edit1, &QLineEdit::textEdited, this, &TForm1::Edit1Edited);
    Connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::Edit1Return);
    Connect(RadioButton1, &QRadioButton::toggled, this, &TForm1::RadioButton1Click);
    Connect(RadioButton2, &QRadioButton::toggled, this, &TForm1::RadioButton2Click);
    Connect(RadioButton3, &QRadioButton::toggled, this, &TForm1::RadioButton3Click);
    Connect(RadioButton4, &QRadioButton::toggled, this, &TForm1::RadioButton4Click);

    FormCreate();
    DrawBands();
}

void TForm1::MakeMoreBands()
{
    Ui::MoreBands::setupUi(this);
    Ui::MoreBandsResult::setupUi(GroupBox1);
    Ui::MoreBandsChart::setupUi(Panel1);
    AddLooks(MoreBandsLooks);
    AutoSizeLabels();
    // The lists serve four, five and six bands alike, which offer the same colours in each
    // role; the colours of six, which has every role, fill them.
    using reading::Role;
    constexpr int Six = reading::MostBands;
    platform::FillSelectionList(ComboBox4, Items(Role::Digit, Six));
    platform::FillSelectionList(ComboBox5, Items(Role::Multiplier, Six));
    platform::FillSelectionList(ComboBox6, Items(Role::Tolerance, Six));
    platform::FillSelectionList(ComboBox7, Items(Role::Coefficient, Six));
    // The ten colours that stand for digits lead every digit and multiplier list, in one
    // order, so a digit is the same row in all of them.
    platform::PickRowsByDigit(ComboBox4, reading::RowOfDigit);
    platform::PickRowsByDigit(ComboBox5, reading::RowOfDigit);

    using platform::Connect;
    Connect(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Click);
    Connect(ComboBox5, &QComboBox::activated, this, &TForm1::ComboBox5Click);
    Connect(ComboBox6, &QComboBox::activated, this, &TForm1::ComboBox6Click);
    Connect(ComboBox7, &QComboBox::activated, this, &TForm1::ComboBox7Click);
    Connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

int TForm1::BandCount() const
{
    return RadioButton4->isChecked()   ? 6
           : RadioButton3->isChecked() ? 5
           : RadioButton2->isChecked() ? 4
                                       : 3;
}

std::vector<TForm1::Band> TForm1::Bands() const
{
    using reading::Role;
    const int count = BandCount();
    QLabel *const captions[] = {Label1, Label2, Label3, Label7, Label8, Label9};
    QComboBox *const digits[] = {ComboBox1, ComboBox2, ComboBox4};
    std::vector<Band> bands;
    std::size_t digit = 0;
    for (const Role role : reading::RolesOf(count)) {
        QComboBox *const list = role == Role::Digit        ? digits[digit++]
                                : role == Role::Multiplier ? (count == 3 ? ComboBox3 : ComboBox5)
                                : role == Role::Tolerance  ? ComboBox6
                                                           : ComboBox7;
        bands.push_back({list, captions[bands.size()], role});
    }
    return bands;
}

bool TForm1::AllChosen() const
{
    const std::vector<Band> bands = Bands();
    return std::none_of(bands.begin(), bands.end(),
                        [](const Band &band) { return band.list->currentText().isEmpty(); });
}

std::vector<reading::Colour> TForm1::ChosenColours() const
{
    const int count = BandCount();
    std::vector<reading::Colour> colours;
    for (const Band &band : Bands())
        colours.push_back(reading::ColoursOf(band.role, count)
                              .at(static_cast<std::size_t>(band.list->currentIndex())));
    return colours;
}

void TForm1::ChooseRows(const std::vector<std::pair<QComboBox *, int>> &rows)
{
    choosingRows_ = true;
    const auto chosen = qScopeGuard([this] { choosingRows_ = false; });
    for (const auto &[list, row] : rows)
        platform::ChooseRow(list, row);
    if (AllChosen())
        Button1->setEnabled(true);
    EnableTurningRound();
}

void TForm1::EnableTurningRound()
{
    if (Button4)
        Button4->setEnabled(BandCount() != 3 && AllChosen() &&
                            reading::TurnedRound(ChosenColours()));
}

void TForm1::DrawBands()
{
    const int count = BandCount();
    // The lists of three bands show their items' names, "篮色" in the first; those of more
    // bands the colour code's.
    const std::pair<QComboBox *, const reading::BandItems *> itemLists[] = {
        {ComboBox1, &reading::FirstBandItems},
        {ComboBox2, &reading::SecondBandItems},
        {ComboBox3, &reading::MultiplierItems}};
    std::vector<ResistorDrawing::DrawnBand> drawn;
    for (const Band &band : Bands()) {
        ResistorDrawing::DrawnBand shown{band.list,
                                         band.caption->text().chopped(1),
                                         band.role,
                                         reading::ColoursOf(band.role, count),
                                         {}};
        const reading::BandItems *items = nullptr;
        for (const auto &[list, listItems] : itemLists)
            if (list == band.list)
                items = listItems;
        for (std::size_t row = 0; row < shown.colours.size(); ++row)
            shown.shownNames.push_back(
                items ? QString::fromStdString(reading::BandName((*items)[row]))
                      : QString::fromUtf8(reading::MeaningOf(shown.colours[row]).name.data(),
                                          int(reading::MeaningOf(shown.colours[row]).name.size())));
        drawn.push_back(std::move(shown));
    }
    // Carbon film parts carry three or four bands, metal film ones five or six.
    PaintBox1->SetBands(std::move(drawn), count <= 4 ? ResistorDrawing::Body::CarbonFilm
                                                     : ResistorDrawing::Body::MetalFilm);
}

void TForm1::ShowBandCount()
{
    using reading::Role;
    const int count = BandCount();
    if (count != 3 && !ComboBox4)
        MakeMoreBands();
    QWidget *const focused = QApplication::focusWidget();
    // What the result group showed was a reading of other bands.
    ClearReading();
    if (count == 3) {
        PutBack();
        BringBack(ComboBox3);
        // The compute button is the stop between the first list and the second.
        setTabOrder(ComboBox1, Button1);
        setTabOrder(Button1, ComboBox2);
        setTabOrder(ComboBox2, ComboBox3);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 ComboBox4, ComboBox5, ComboBox6, ComboBox7, Label7, Label8, Label9, Label10,
                 Label11, Edit13, Edit14, Edit15, Button4})
            SetAside(control);
    } else {
        SetAside(ComboBox3);
        const std::vector<Band> bands = Bands();
        std::vector<QWidget *> shown;
        std::size_t value = 0, lower = 0;
        QWidget *previous = ComboBox2;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Band &band = bands[i];
            const bool valueBand = band.role == Role::Digit || band.role == Role::Multiplier;
            const QPoint at = valueBand ? QPoint(ValueLefts[value++], ValueTop)
                                        : QPoint(LowerLefts[lower++], LowerTop);
            BringBack(band.list);
            BringBack(band.caption);
            Place(band.list, QRect(at, band.list->size()));
            Place(band.caption, QRect(QPoint(at.x() + CaptionIndent,
                                             valueBand ? ValueCaptionTop : LowerCaptionTop),
                                      band.caption->size()));
            // A list is heard by its caption.
            band.list->setAccessibleName(band.caption->text().chopped(1));
            // The lists follow one another in the Tab order, in reading order.
            if (i >= 2) {
                setTabOrder(previous, band.list);
                previous = band.list;
            }
            shown.insert(shown.end(), {band.list, band.caption});
        }
        // With more bands the compute button follows the last of them, so that the keys
        // go through the lists in reading order and then read them.
        setTabOrder(ComboBox1, ComboBox2);
        setTabOrder(previous, Button1);
        for (QWidget *control : std::initializer_list<QWidget *>{ComboBox4, ComboBox5, ComboBox6,
                                                                 ComboBox7, Label7, Label8, Label9})
            if (std::find(shown.begin(), shown.end(), control) == shown.end())
                SetAside(control);

        // The chart shows the colours of every list, in the lists' order, gold, silver and
        // pink below black.
        const std::pair<reading::Colour, QLineEdit *> swatches[] = {
            {reading::Colour::Brown, Edit2},   {reading::Colour::Red, Edit5},
            {reading::Colour::Orange, Edit10}, {reading::Colour::Yellow, Edit3},
            {reading::Colour::Green, Edit12},  {reading::Colour::Blue, Edit6},
            {reading::Colour::Violet, Edit9},  {reading::Colour::Grey, Edit4},
            {reading::Colour::White, Edit8},   {reading::Colour::Black, Edit7},
            {reading::Colour::Gold, Edit13},   {reading::Colour::Silver, Edit14},
            {reading::Colour::Pink, Edit15}};
        for (const auto &[colour, swatch] : swatches) {
            BringBack(swatch);
            const int row = reading::RowOf(Role::Multiplier, colour, count).value_or(0);
            Place(swatch,
                  QRect(QPoint(swatch->x(), SwatchTop + SwatchPitch * row), swatch->size()));
        }
        setTabOrder(Edit12, Edit13);
        setTabOrder(Edit13, Edit14);
        setTabOrder(Edit14, Edit15);

        BringBack(Label10);
        BringBack(Label11);
        setTabOrder(Edit1, Label10);
        // 反过来读 stands beside the drawing, the stop after it.
        BringBack(Button4);
        setTabOrder(PaintBox1, Button4);
        Place(GroupBox1, QRect(GroupBox1->pos(), LargeResultGroup));
    }
    // A control set aside took the focus with it; the choice of count has it now.
    if (focused && focused->window() != this)
        for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
            if (button->isChecked())
                button->setFocus();
    Button1->setEnabled(AllChosen());
    DrawBands();
    EnableTurningRound();
    CarryValueOver();
}

void TForm1::CarryValueOver()
{
    // Only the value itself carries over, never what a count passed on the way showed of
    // it: the arrow keys choose each count they pass through.
    readingWaits_ = false;
    if (!lastValue_)
        return;
    const int count = BandCount();
    const std::optional<std::vector<reading::Colour>> colours =
        reading::ValueBandsOf(lastValue_->digits, lastValue_->power, count);
    // A count that cannot show the value leaves the lists as they stand, and the result
    // box empty, since what it held was a reading of other bands, and says which count can.
    if (!colours) {
        ShowNote(QString::fromStdString(
            reading::NeedsOtherBands(lastValue_->digits, lastValue_->power, count)));
        return;
    }
    const std::vector<Band> bands = Bands();
    std::vector<std::pair<QComboBox *, int>> rows;
    for (std::size_t i = 0; i < colours->size(); ++i)
        rows.emplace_back(bands[i].list,
                          reading::RowOf(bands[i].role, (*colours)[i], count).value_or(-1));
    ChooseRows(rows);
    BandsChosenByValue();
    if (AllChosen())
        Button1Click();
    else
        readingWaits_ = true;
}

// A button is toggled off as another is checked: only the checked one lays the window out.
void TForm1::CountChosen(const QRadioButton *button)
{
    if (button->isChecked())
        ShowBandCount();
}

void TForm1::RadioButton1Click()
{
    CountChosen(RadioButton1);
}
void TForm1::RadioButton2Click()
{
    CountChosen(RadioButton2);
}
void TForm1::RadioButton3Click()
{
    CountChosen(RadioButton3);
}
void TForm1::RadioButton4Click()
{
    CountChosen(RadioButton4);
}

void TForm1::FormCreate()
{
    Button1->setEnabled(false);
    // Orange, 98300 ($017FFC): the layout leaves this swatch without a colour.
    SetBackground(Edit10, Colour::Fixed(qRgb(252, 127, 1)));
}

void TForm1::BandsChosenByValue()
{
    bandsChosen_ = reading::Chosen::ByValue;
    listsTheValueLeft_.clear();
    for (const Band &band : Bands())
        if (band.list->currentIndex() < 0)
            listsTheValueLeft_.push_back(band.list);
}

void TForm1::BandChosen(const QComboBox *list)
{
    // Rows a value chooses in several lists are read once, after the last of them.
    if (choosingRows_)
        return;
    // A band the value left to choose completes its bands; any other choice changes bands
    // the user now reads by hand.
    if (std::find(listsTheValueLeft_.begin(), listsTheValueLeft_.end(), list) ==
        listsTheValueLeft_.end())
        bandsChosen_ = reading::Chosen::ByHand;
    EnableTurningRound();
    if (!AllChosen())
        return;
    Button1->setEnabled(true);
    // Three bands wait for the compute button, as they always have.
    if (BandCount() != 3)
        ReadMoreBands(true);
}

void TForm1::RememberChosenValue()
{
    Value value;
    const std::vector<Band> bands = Bands();
    const std::vector<reading::Colour> colours = ChosenColours();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::optional<int> meaning = reading::MeaningIn(bands[i].role, colours[i]);
        if (bands[i].role == reading::Role::Digit)
            value.digits += static_cast<char>('0' + meaning.value_or(0));
        else if (bands[i].role == reading::Role::Multiplier)
            value.power = meaning.value_or(0);
    }
    lastValue_ = value;
}

void TForm1::ComboBox1Click()
{
    BandChosen(ComboBox1);
}
void TForm1::ComboBox2Click()
{
    BandChosen(ComboBox2);
}
void TForm1::ComboBox3Click()
{
    BandChosen(ComboBox3);
}
void TForm1::ComboBox4Click()
{
    BandChosen(ComboBox4);
}
void TForm1::ComboBox5Click()
{
    BandChosen(ComboBox5);
}
void TForm1::ComboBox6Click()
{
    BandChosen(ComboBox6);
}
void TForm1::ComboBox7Click()
{
    BandChosen(ComboBox7);
}

void TForm1::Button1Click()
{
    if (BandCount() != 3) {
        ReadMoreBands(false);
        return;
    }
    readingWaits_ = false;
    ClearWhatTheReadingSaid();
    const std::string Code1 = ChosenCode(ComboBox1);
    const std::string Code2 = ChosenCode(ComboBox2);
    const std::string Code3 = ChosenCode(ComboBox3);
    EditResultBox result(Edit1);
    PlatformMessageBox messages;
    reading::ReadResistance(Code1, Code2, Code3, result, messages);
    if (result.HoldsReading()) {
        DescribeResult(Edit1, reading::Conventional(Code1, Code2, Code3));
        RememberChosenValue();
    } else {
        lastValue_.reset();
    }
}

void TForm1::ReadMoreBands(bool following)
{
    readingWaits_ = false;
    const std::optional<reading::BandReading> reading =
        reading::ReadBands(ChosenColours(), bandsChosen_);
    if (!reading)
        return;
    if (!reading->message.empty()) {
        // Bands that are no resistor leave no value to carry to another count.
        lastValue_.reset();
        ClearReading();
        // Stepping through the colours passes such bands on the way: saying so in a box
        // that must be dismissed would stop every step.
        if (following)
            ShowNote(QString::fromStdString(reading->message));
        else
            platform::ShowMessage(QString::fromStdString(reading->message));
        return;
    }
    RememberChosenValue();
    ShowReading(*reading);
}

void TForm1::ShowReading(const reading::BandReading &reading)
{
    ClearWhatTheReadingSaid();
    Edit1->setText(QString::fromStdString(reading.shown));
    DescribeResult(Edit1, reading.described);
    const QString tolerance = QString::fromStdString(reading.toleranceLines);
    Label10->setText(tolerance);
    // A screen reader hears the tolerance by its name and, as its description, the lines.
    Label10->setAccessibleDescription(tolerance);
    const QString reversed = QString::fromStdString(reading.reversed);
    Label11->setText(reversed);
    if (!reversed.isEmpty())
        Edit1->setAccessibleDescription(Edit1->accessibleDescription() + QStringLiteral("；") +
                                        reversed);
    // The reading is heard once after the change that gave it, however many lists changed:
    // with the drawing's band when the change was made there, announced otherwise.
    const QString heard = tolerance.isEmpty() ? Edit1->accessibleDescription() : tolerance;
    const QString said = reversed.isEmpty() ? heard : heard + QStringLiteral("；") + reversed;
    PaintBox1->SetReading(said);
    if (!PaintBox1->hasFocus())
        platform::Announce(Edit1, said);
}

void TForm1::ClearReading()
{
    Edit1->clear();
    ClearWhatTheReadingSaid();
}

void TForm1::ShowNote(const QString &note)
{
    if (note.isEmpty())
        return;
    if (BandCount() == 3) {
        Edit1->setPlaceholderText(note);
    } else {
        Label10->setText(note);
        Label10->setAccessibleDescription(note);
    }
    Edit1->setAccessibleDescription(note);
    PaintBox1->SetReading(note);
}

void TForm1::ClearWhatTheReadingSaid()
{
    DescribeResult(Edit1, {});
    Edit1->setPlaceholderText({});
    PaintBox1->SetReading({});
    if (Label10) {
        Label10->clear();
        Label10->setAccessibleDescription({});
        Label11->clear();
    }
}

void TForm1::Edit1Edited()
{
    // A new value is being typed; the one waiting for its last band is not read over it.
    readingWaits_ = false;
    // What the user types there is no reading the description would fit, nor the tolerance.
    ClearWhatTheReadingSaid();
}

void TForm1::Edit1Return()
{
    const std::vector<Band> bands = Bands();
    const reading::TypedValue value =
        reading::ReadTypedValue(Edit1->text().toStdString(), static_cast<int>(bands.size()));
    if (value.kind == reading::Typed::Blank)
        return;
    if (value.kind != reading::Typed::Carried) {
        // The box keeps what the user typed, to be mended rather than typed again. The
        // message box took the activation with it, and a desktop need not give it back.
        platform::ShowMessage(QString::fromStdString(value.explanation));
        activateWindow();
        Edit1->setFocus();
        return;
    }
    // The value bands come first; a tolerance or temperature coefficient typed after the
    // value chooses its band where the count has one. A value still waiting for a band gives
    // way to this one.
    readingWaits_ = false;
    const int count = static_cast<int>(bands.size());
    std::vector<std::pair<QComboBox *, int>> rows;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        std::optional<reading::Colour> colour;
        if (i < value.valueBands.size())
            colour = value.valueBands[i];
        else if (bands[i].role == reading::Role::Tolerance)
            colour = value.toleranceBand;
        else if (bands[i].role == reading::Role::Coefficient)
            colour = value.coefficientBand;
        if (colour)
            rows.emplace_back(bands[i].list,
                              reading::RowOf(bands[i].role, *colour, count).value_or(-1));
    }
    ChooseRows(rows);
    BandsChosenByValue();
    lastValue_ = Value{value.digits, value.power};
    // What was typed that these bands cannot show is said once the value is in the lists.
    const auto tellWhatTheBandsLack = [&value, this] {
        if (!value.note.empty()) {
            platform::ShowMessage(QString::fromStdString(value.note));
            activateWindow();
        }
    };
    if (AllChosen()) {
        Button1Click();
        tellWhatTheBandsLack();
        // Ready for the next value to be typed over this one.
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    // A band the value does not give is still to choose, and the value is read once it is.
    // Until then the box is emptied: the typed text has gone into the lists, and left
    // there it would stand where the reading stands, as if read, without its tolerance.
    ClearReading();
    readingWaits_ = true;
    tellWhatTheBandsLack();
    for (const Band &band : bands)
        if (band.list->currentText().isEmpty()) {
            band.list->setFocus();
            break;
        }
}

void TForm1::Button4Click()
{
    const std::optional<std::vector<reading::Colour>> turned =
        reading::TurnedRound(ChosenColours());
    if (!turned)
        return;
    const int count = BandCount();
    const std::vector<Band> bands = Bands();
    std::vector<std::pair<QComboBox *, int>> rows;
    for (std::size_t i = 0; i < bands.size(); ++i)
        rows.emplace_back(bands[i].list,
                          reading::RowOf(bands[i].role, (*turned)[i], count).value_or(-1));
    ChooseRows(rows);
    // The user turned the resistor in their hand: these are bands read off it.
    bandsChosen_ = reading::Chosen::ByHand;
    ReadMoreBands(true);
}

void TForm1::Button2Click()
{
    Form2->Timer1->SetEnabled(true);
    Form2->Show();
    Form2->Label1->move(72, Form2->Label1->y());
    Form2->Label1->move(Form2->Label1->x(), 272);
}

void TForm1::FormClick()
{
    if (Form2->Timer1->Enabled()) {
        Form2->Timer1->SetEnabled(false);
        Form2->close();
    }
}

void TForm1::Button3Click()
{
    Form2->close();
    close();
}
