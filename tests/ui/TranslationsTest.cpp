// The window in the user's language: the translations installed, what the window then shows,
// the language picked from the environment, and the translation files themselves.
#include "Translations.h"
#include "AboutDlg.h"
#include "AddPathDlg.h"
#include "ControlText.h"
#include "CoreTexts.h"
#include "DialogTemplate.h"
#include "FilePicker.h"
#include "GroupWindow.h"
#include "InfoDlg.h"
#include "MenuTemplate.h"
#include "OptionsDlg.h"
#include "QStringPrinter.h"
#include "ResultsWindow.h"
#include "Strings.h"
#include "WasteWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace res;

struct Language {
    const char* locale;
    const char* about;       // the window menu's first item
    const char* saveResults; // its fourth, after Open Results
    const char* start;       // the Start button
    const char* ready;       // the status line before a search
    const char* original;    // the result list's third column
    const char* summary;     // the start of the status line after the search below
    const char* question;    // Delete Selected Duplicates' question
    const char* caption;     // and its caption
    const char* yes;         // Qt's own Yes button
    const char* optionsTitle;
    const char* minimumLabel;
    const char* cancel;
    const char* groupsTitle;  // the group window
    const char* groupsStatus; // what its marks free once all but the keepers are marked
    const char* wasteTitle;   // the window of wasted space
};

// Each text in full, as a user sees it: a translation left out or a wrong one fails here.
const Language kLanguages[] = {
    {"en_US", "&About Corvena...", "&Save Results...", "&Start Search", "Ready", "Orginal Files",
     " Duplicate Files: 2, Wasted Space: 2.00 KB, Unaccessable: 0, Total Files: 4,",
     "Are you Sure you want to Delete the Selected Duplicate & Empty Files?", "Are you Sure?",
     "&Yes", "Options", "Mi&nimum size:", "&Cancel", "Groups", "2 files, 2.00 KB in 2 groups",
     "Wasted Space by Folder"},
    {"de_DE", "Ü&ber Corvena...", "&Ergebnisse speichern...", "Suche &starten", "Bereit",
     "Originaldateien",
     " Duplikate: 2, verschwendeter Platz: 2.00 KB, nicht lesbar: 0, Dateien insgesamt: 4,",
     "Möchten Sie die ausgewählten Duplikate und leeren Dateien wirklich löschen?",
     "Sind Sie sicher?", "&Ja", "Optionen", "Mi&nimalgröße:", "&Abbrechen", "Gruppen",
     "2 Dateien, 2.00 KB in 2 Gruppen", "Vergeudeter Platz nach Ordnern"},
    {"fr_FR", "À &propos de Corvena...", "&Enregistrer les résultats...", "&Lancer la recherche",
     "Prêt", "Fichiers originaux",
     " Doublons : 2, espace perdu : 2.00 KB, inaccessibles : 0, total des fichiers : 4,",
     "Voulez-vous vraiment supprimer les doublons et fichiers vides sélectionnés ?",
     "Êtes-vous sûr ?", "&Oui", "Options", "Mi&nimum :", "&Annuler", "Groupes",
     "2 fichiers, 2.00 KB dans 2 groupes", "Espace perdu par dossier"},
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.locale;
}

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The main window built once the language's translations are in.
class TranslatedWindow : public ResultsWindow, public ::testing::WithParamInterface<Language> {
protected:
    TranslatedWindow() { m_dlg = std::make_unique<CSearchDlg>(); }

    CTranslations m_translations{QLocale(QString::fromLatin1(GetParam().locale))};
};

TEST_P(TranslatedWindow, MenusControlsStatusAndQuestionsSpeakTheLanguage) {
    const Language& language = GetParam();
    const QList<QAction*> menu = Dlg().WindowMenu()->actions();
    ASSERT_GE(menu.size(), 5);
    EXPECT_EQ(menu[0]->text(), Q(language.about));
    EXPECT_EQ(menu[4]->text(), Q(language.saveResults));
    EXPECT_EQ(StartButton()->text(), Q(language.start));
    EXPECT_EQ(Q(Status().c_str()), Q(language.ready));
    EXPECT_EQ(Dlg().m_resultModel.headerData(CResultListModel::ColumnOriginal, Qt::Horizontal),
              Q(language.original));

    // The numbers in the status line stay as C writes them in every language.
    for (int i = 0; i < 2; ++i) {
        m_tmp.WriteFile("o/" + std::to_string(i), std::string(1024, char('a' + i)));
        m_tmp.WriteFile("d/" + std::to_string(i), std::string(1024, char('a' + i)));
    }
    SearchAll();
    EXPECT_TRUE(Q(Status().c_str()).startsWith(Q(language.summary))) << Status();

    // Qt's own button follows the language too.
    Select({0});
    QString yes;
    ModalAnswerer answerer({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        yes = box->button(QMessageBox::Yes)->text();
        m_boxes.push_back(ModalAnswerer::Describe(box));
        box->button(QMessageBox::No)->click();
        return true;
    }});
    Dlg().OnCommand(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    ASSERT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(Q(m_boxes[0].text.c_str()), Q(language.question));
    EXPECT_EQ(Q(m_boxes[0].caption.c_str()), Q(language.caption));
    EXPECT_EQ(yes, Q(language.yes));

    const COptionsDlg options(&Dlg());
    EXPECT_EQ(options.windowTitle(), Q(language.optionsTitle));
    const auto labels = options.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->text() == Q(language.minimumLabel);
    }));
    EXPECT_EQ(options.DlgItem<QPushButton>(IDCANCEL)->text(), Q(language.cancel));

    CGroupWindow groups(Dlg().m_core, nullptr);
    EXPECT_EQ(groups.windowTitle(), Q(language.groupsTitle));
    groups.Reload();
    groups.OnMarkAllButKeepers();
    EXPECT_EQ(groups.StatusText(), Q(language.groupsStatus));

    Dlg().OnWastedSpace();
    ASSERT_NE(Dlg().WasteWindow(), nullptr);
    EXPECT_EQ(Dlg().WasteWindow()->windowTitle(), Q(language.wasteTitle));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.locale); });

// The window in German over an empty file and a pair.
class GermanWindow : public ResultsWindow {
protected:
    GermanWindow() { m_dlg = std::make_unique<CSearchDlg>(); }

    CTranslations m_translations{QLocale(QStringLiteral("de_DE"))};
};

// What the window shows is translated; what it saves is the same in every language.
TEST_F(GermanWindow, ShowsTheEmptyFileInGermanAndSavesItAsEver) {
    const std::string original = m_tmp.WriteFile("o/a", "abc");
    const std::string duplicate = m_tmp.WriteFile("p/a", "abc");
    const std::string empty = m_tmp.WriteFile("p/e", "");
    Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "p"};
    SearchAll(true);
    ASSERT_EQ(Rows(), 2);
    Dlg().OnCommand(ID_RESULTS_SORT_SIZE);
    EXPECT_EQ(Column(CResultListModel::ColumnOriginal),
              (std::vector<std::string>{"Kein Original (leere Datei)", original}));

    const std::string path = m_tmp / "out.tsv";
    const auto previous = platform::SaveFilePicker::Replace(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(path); });
    Dlg().OnSaveResults();
    platform::SaveFilePicker::Replace(previous);
    std::ifstream in(path);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), "00000000\t0\t\t" + empty + "\n" +
                               Column(CResultListModel::ColumnCrc)[1] + "\t3\t" + original + "\t" +
                               duplicate + "\n");
}

TEST(Translations, RemovedTheyLeaveTheTextsEnglishAgain) {
    {
        const CTranslations german{QLocale(QStringLiteral("de_DE"))};
        EXPECT_EQ(ControlText::FromTemplate(kStartSearchText), Q("Suche &starten"));
        EXPECT_EQ(StatusSearching(3, 12345), " Suche nach Duplikaten: 3 von 12345");
    }
    EXPECT_EQ(ControlText::FromTemplate(kStartSearchText), Q("&Start Search"));
    EXPECT_EQ(StatusSearching(3, 12345), " Searching For Duplicates: 3 of 12345");
}

// The access key of a text: the letter after its lone "&", lower case; none without one (a
// message's "&" before a space is only an ampersand).
std::optional<QChar> AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1].isLetterOrNumber())
            return text[i + 1].toLower();
        ++i;
    }
    return std::nullopt;
}

// The texts that share one set of access keys: a menu (each submenu on its own) or a dialog.
using KeyGroup = std::vector<QString>;

void AddMenu(std::span<const MenuItemTemplate> items, std::vector<KeyGroup>& groups) {
    KeyGroup group;
    for (const MenuItemTemplate& item : items) {
        if (!item.text.empty())
            group.push_back(ControlText::FromTemplate(item.text));
        if (!item.submenu.empty())
            AddMenu(item.submenu, groups);
    }
    groups.push_back(group);
}

// A dialog's texts; with `replaced`, one text stands in for the control showing `text`.
KeyGroup DialogKeys(const DialogTemplate& dialog, std::string_view text = {},
                    std::string_view replaced = {}) {
    KeyGroup group;
    for (const ControlTemplate& control : dialog.controls) {
        if (control.text.empty() || (control.style & kNoPrefix))
            continue;
        group.push_back(ControlText::FromTemplate(
            !text.empty() && control.text == text ? replaced : control.text));
    }
    return group;
}

class AccessKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessKeys, DifferWithinEveryMenuAndDialog) {
    const CTranslations translations{QLocale(QString::fromLatin1(GetParam()))};
    std::vector<KeyGroup> groups;
    AddMenu(kPathsMenu.items, groups);
    AddMenu(kResultsMenu.items, groups);
    CSearchDlg window;
    KeyGroup windowMenu;
    for (const QAction* action : window.WindowMenu()->actions())
        if (!action->isSeparator())
            windowMenu.push_back(action->text());
    groups.push_back(windowMenu);
    // The Start button shows each state's text in turn, beside the same other controls.
    for (std::string_view startText : {kStartSearchText, kStopSearchText, kStoppingSearchText})
        groups.push_back(DialogKeys(kSearchTemplate, kStartSearchText, startText));
    for (const DialogTemplate* dialog :
         {&kAboutTemplate, &kAddPathTemplate, &kInfoTemplate, &kOptionsTemplate})
        groups.push_back(DialogKeys(*dialog));
    // The group window's buttons and label, and its Actions menu.
    const CGroupWindow groupWindow(window.m_core, nullptr);
    KeyGroup groupKeys;
    for (const QAbstractButton* button : groupWindow.findChildren<QAbstractButton*>())
        groupKeys.push_back(button->text());
    for (const QLabel* label : groupWindow.findChildren<QLabel*>())
        groupKeys.push_back(label->text());
    groups.push_back(groupKeys);
    window.OnWastedSpace();
    KeyGroup wasteKeys;
    for (const QAbstractButton* button : window.WasteWindow()->findChildren<QAbstractButton*>())
        wasteKeys.push_back(button->text());
    groups.push_back(wasteKeys);
    for (const QMenu* menu : groupWindow.findChildren<QMenu*>()) {
        KeyGroup menuKeys;
        for (const QAction* action : menu->actions())
            menuKeys.push_back(action->text());
        groups.push_back(menuKeys);
    }

    for (const KeyGroup& group : groups) {
        std::map<QChar, QString> owners;
        for (const QString& text : group) {
            const std::optional<QChar> key = AccessKey(text);
            if (!key)
                continue;
            const auto [owner, added] = owners.emplace(*key, text);
            EXPECT_TRUE(added) << "\"" << text.toStdString() << "\" and \""
                               << owner->second.toStdString() << "\" share the key "
                               << QString(*key).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, ::testing::Values("en_US", "de_DE", "fr_FR"));

// Whether a control shows all of its text at the size its template gives it.
bool Fits(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                 : label->sizeHint().width() <= label->width();
    return control->sizeHint().width() <= control->width();
}

// The controls with a text, in the order the dialog made them.
std::vector<QWidget*> TextControls(const QWidget& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLabel*>(child))
            controls.push_back(child);
    return controls;
}

// Every control of the translated dialog whose English text fits shows its translation whole.
void ExpectTextsFit(const QWidget& english, const QWidget& translated) {
    const std::vector<QWidget*> englishControls = TextControls(english);
    const std::vector<QWidget*> translatedControls = TextControls(translated);
    ASSERT_EQ(englishControls.size(), translatedControls.size());
    for (std::size_t i = 0; i < englishControls.size(); ++i) {
        if (!Fits(englishControls[i]))
            continue;
        const QVariant text = translatedControls[i]->property("text");
        EXPECT_TRUE(Fits(translatedControls[i]))
            << "\"" << text.toString().toStdString() << "\" is cut off in "
            << translated.metaObject()->className();
    }
}

class TextsFit : public ::testing::TestWithParam<const char*> {};

// The dialogs keep their English layout in every language, so each translation has to fit it;
// the Start button in each state of a search.
TEST_P(TextsFit, TheControlsTheEnglishTextsFit) {
    const auto dialogs = [] {
        std::vector<std::unique_ptr<QWidget>> made;
        made.push_back(std::make_unique<CSearchDlg>());
        made.push_back(std::make_unique<CAboutDlg>(nullptr));
        made.push_back(std::make_unique<CAddPathDlg>(nullptr));
        made.push_back(std::make_unique<CInfoDlg>());
        made.push_back(std::make_unique<COptionsDlg>(nullptr));
        return made;
    };
    const std::vector<std::unique_ptr<QWidget>> english = dialogs();
    const CTranslations translations{QLocale(QString::fromLatin1(GetParam()))};
    const std::vector<std::unique_ptr<QWidget>> translated = dialogs();
    for (std::size_t i = 0; i < english.size(); ++i)
        ExpectTextsFit(*english[i], *translated[i]);

    auto* start = static_cast<CSearchDlg&>(*translated[0]).DlgItem<QPushButton>(IDC_SEARCH_START);
    for (std::string_view text : {kStopSearchText, kStoppingSearchText}) {
        start->setText(ControlText::FromTemplate(text));
        EXPECT_TRUE(Fits(start)) << start->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("de_DE", "fr_FR"));

// One message of a translation file.
struct Message {
    QString context, source, translation;
    QString type; // empty when finished
};

std::vector<Message> ReadMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            messages.back().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The %1, %2... of a text, sorted: "%1 %2".
std::string Places(const QString& text) {
    QStringList places;
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    for (const auto& match : place.globalMatch(text))
        places.append(match.captured());
    places.sort();
    return places.join(QLatin1Char(' ')).toStdString();
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

// Each message translated, with every number and name of the English text, its leading space
// and, where the English text has an access key, one of its own.
TEST_P(TranslationFile, TranslatesEveryTextWithItsPlacesAndAccessKey) {
    const std::vector<Message> messages =
        ReadMessages(QDir(QStringLiteral(TWINLOOK_TRANSLATIONS_DIR)).filePath(GetParam()));
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
        const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
        EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_EQ(Places(m.translation), Places(m.source)) << where;
        // The status line's texts keep the space they start with.
        EXPECT_EQ(m.translation.startsWith(QLatin1Char(' ')), m.source.startsWith(QLatin1Char(' ')))
            << where;
        if (m.context == QLatin1String("Window")) {
            EXPECT_EQ(AccessKey(m.translation).has_value(), AccessKey(m.source).has_value())
                << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TranslationFile,
                         ::testing::Values("corvena_de.ts", "corvena_fr.ts"));

struct Environment {
    const char* variables; // NAME=value, separated by spaces
    const char* start;     // what the Start button then says
};

void PrintTo(const Environment& environment, std::ostream* os) {
    *os << environment.variables;
}

class UsersLanguage : public ::testing::TestWithParam<Environment> {};

// The program run with only these variables set.
TEST_P(UsersLanguage, FollowsTheLocaleVariables) {
    QProcessEnvironment environment;
    for (const QString& variable : Q(GetParam().variables).split(QLatin1Char(' ')))
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(TWINLOOK_LANGUAGE_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0),
              Q(GetParam().start));
}

INSTANTIATE_TEST_SUITE_P(
    Variables, UsersLanguage,
    ::testing::Values(Environment{"LANG=de_DE.UTF-8", "Suche &starten"},
                      Environment{"LANG=fr_FR.UTF-8", "&Lancer la recherche"},
                      Environment{"LANG=de_AT.UTF-8", "Suche &starten"},
                      Environment{"LANG=fr_CA.UTF-8", "&Lancer la recherche"},
                      Environment{"LANG=C", "&Start Search"},
                      Environment{"LANG=it_IT.UTF-8", "&Start Search"},
                      Environment{"LANG=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8", "&Lancer la recherche"},
                      Environment{"LANG=de_DE.UTF-8 LC_ALL=C", "&Start Search"},
                      Environment{"LANG=fr_FR.UTF-8 LC_MESSAGES=de_DE.UTF-8", "Suche &starten"},
                      Environment{"LANG=de_DE.UTF-8 LC_MESSAGES=C", "&Start Search"},
                      Environment{"LANG=fr_FR.UTF-8 LANGUAGE=de:fr", "Suche &starten"},
                      Environment{"LANG=de_DE.UTF-8 LANGUAGE=it:fr", "&Lancer la recherche"},
                      Environment{"LANG=de_DE.UTF-8 LANGUAGE=en_GB:de", "&Start Search"}));

} // namespace
