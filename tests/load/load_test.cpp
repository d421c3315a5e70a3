// SPDX-License-Identifier: GPL-3.0-or-later
// The load command through the real menu command and file dialog: what a
// load reads, what a failed load keeps, and how the dialog looks.
#include "appfixture.h"
#include "loadcommand.h"
#include "textcodec.h"
#include "widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QString>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string THREE_ENTRIES = "p0|w0#a0\r\np1|w1#a1\r\np2|w2#a2\r\n";
const std::string OPEN_FAILED_TEXT =
    "Datei konnte nicht geöffnet werden.\nPrüfe die Dateiattribute oder Datei wird schon benutzt.";

// A fresh path in the temporary folder with nothing behind it.
std::string FreshPath(const std::string& name) {
  const std::string path = TempFolder() + "/" + name;
  ::unlink(path.c_str());
  return path;
}

std::string CanonicalFolder(const QString& folder) { return QDir(folder).canonicalPath().toStdString(); }

void ExpectOpenErrorBox(const SeenModal& box) {
  EXPECT_EQ(box.kind, ModalKind::MessageBox);
  EXPECT_EQ(box.title, "Fehler");
  EXPECT_EQ(box.text, OPEN_FAILED_TEXT);
  EXPECT_EQ(box.style, MB_OK | MB_ERROR);
}

void ExpectEntry(int i, const std::string& prompt, const std::string& word, const std::string& answer) {
  SCOPED_TRACE("entry " + std::to_string(i));
  EXPECT_EQ(std::string(wordTable.entries[i].prompt), prompt);
  EXPECT_EQ(std::string(wordTable.entries[i].word), word);
  EXPECT_EQ(std::string(wordTable.entries[i].answer), answer);
}

void ExpectThreeEntries() {
  EXPECT_EQ(wordTable.count, 3);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    ExpectEntry(i, "p" + n, "w" + n, "a" + n);
  }
}

// While it lives, this thread's file permission checks apply even to root:
// the capabilities that override them are dropped from its effective set
// (they stay permitted, so they can be raised again). The load command runs
// on this same thread.
class PermissionChecks {
 public:
  PermissionChecks() {
    if (::geteuid() != 0) return;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2];
    std::memcpy(lowered, saved_, sizeof lowered);
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~PermissionChecks() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionChecks(const PermissionChecks&) = delete;
  PermissionChecks& operator=(const PermissionChecks&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

class LoadTest : public AppFixture {
 protected:
  // Loads three entries, moves the match on to entry 2, then loads a file
  // that cannot be read as words and checks that only the index went back.
  void ExpectOpenFailureKeepsWords(const std::string& path) {
    Load(WriteTempFile("three.dta", THREE_ENTRIES));
    match.currentIndex = 2;
    ModalScript script;
    script.File(path).Box();
    Command(IDM_LOAD);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.seen().size(), 2u);
    ExpectOpenErrorBox(script.seen()[1]);
    ExpectThreeEntries();
    EXPECT_EQ(match.currentIndex, 0);
    EXPECT_TRUE(PlayEnabled());
  }
};

TEST_F(LoadTest, CancelBeforeAnyLoadShowsTheOpenErrorAndPlayStaysDisabled) {
  // Catches a cancelled first dialog that shows no box, a wrong box, or enables play with nothing loaded.
  ModalScript script;
  script.CancelFile().Box();
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 2u);
  ExpectOpenErrorBox(script.seen()[1]);
  EXPECT_FALSE(PlayEnabled());
  EXPECT_EQ(wordTable.count, 0);
}

TEST_F(LoadTest, CancelAfterALoadReadsTheSameFileAgain) {
  // Catches a cancel that forgets the last name, or keeps the words without reading the file again.
  const std::string path = WriteTempFile("reread.dta", "p0|w0#a0\r\n");
  Load(path);
  ASSERT_EQ(wordTable.count, 1);
  WriteTempFile("reread.dta", "q0|v0#b0\r\nq1|v1#b1\r\n");
  ModalScript script;
  script.CancelFile();
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(wordTable.count, 2);
  ExpectEntry(0, "q0", "v0", "b0");
  ExpectEntry(1, "q1", "v1", "b1");
}

struct OpenFailure {
  const char* name;
  std::function<std::string()> make;  // gives the path to answer the dialog with
};

void PrintTo(const OpenFailure& failure, std::ostream* os) { *os << failure.name; }

class OpenFailureTest : public LoadTest, public testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, ShowsTheOpenErrorAndKeepsTheEarlierWords) {
  // Catches a load that reads (or hangs on) something that is no regular file, or empties the words before
  // the open.
  ExpectOpenFailureKeepsWords(GetParam().make());
}

std::string MakeFifo() {
  const std::string path = FreshPath("words.fifo");
  EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
  return path;
}

std::string MakeSocket() {
  const std::string path = FreshPath("words.sock");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(s);
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    NoRegularFile, OpenFailureTest,
    testing::Values(OpenFailure{"Missing", [] { return FreshPath("missing.dta"); }},
                    OpenFailure{"Directory", [] { return TempFolder(); }},
                    OpenFailure{"Fifo", MakeFifo},  // without a writer: the test ending shows it did not wait
                    OpenFailure{"Socket", MakeSocket},
                    OpenFailure{"Device", [] { return std::string("/dev/null"); }}),
    [](const testing::TestParamInfo<OpenFailure>& p) { return std::string(p.param.name); });

TEST_F(LoadTest, UnreadableFileShowsTheOpenErrorAndKeepsTheEarlierWords) {
  // Catches a file the user may not read being treated unlike a missing one.
  const std::string path = WriteTempFile("unreadable.dta", "x|y#z\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  PermissionChecks checks;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::close(fd);
    GTEST_SKIP() << "this process can read a file with mode 000";
  }
  ExpectOpenFailureKeepsWords(path);
}

TEST_F(LoadTest, NameTooLongToHoldIsNeverCutToAnotherFile) {
  // Catches a name chosen in the dialog that is cut to the bytes the
  // program holds and so names another file (here there is one, with other
  // words), or a name too long that passes without a message.
  const std::string folder = TempFolder() + "/" + std::string(150, 'o');
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const std::string chosen = folder + "/" + std::string(150, 'w') + ".dta";
  const std::string cut = chosen.substr(0, CCHMAXPATH - 1);
  ASSERT_EQ(cut.rfind('/'), folder.size()) << "the cut must name a file beside the chosen one";
  WriteTempFile(chosen.substr(TempFolder().size() + 1), "lang|w#a\r\n");
  WriteTempFile(cut.substr(TempFolder().size() + 1), "gekürzt|w#a\r\n");
  Load(WriteTempFile("three.dta", THREE_ENTRIES));

  ModalScript script;
  script
      .Then([&chosen](ModalInfo& info) -> std::optional<ULONG> {
        // Chosen in the dialog itself, as a user would.
        auto* dialog = qobject_cast<QFileDialog*>(info.widget);
        if (!dialog) return DID_CANCEL;
        dialog->selectFile(QString::fromStdString(chosen));
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, which checks the name
        return std::nullopt;
      })
      .Box();
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 2u);
  ExpectOpenErrorBox(script.seen()[1]);
  ExpectThreeEntries();
  EXPECT_TRUE(PlayEnabled());
}

// "a007" for ('a', 7).
std::string Numbered(char letter, int i) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", i);
  return letter + std::string(digits);
}

struct LimitCase {
  int stretch;  // extra bytes in the first record, shifting record 255's CR
  int expectedCount;
};

TEST_F(LoadTest, OnlyTheFirst4096BytesAreScanned) {
  // Catches a read that goes past the limit, or stops one byte short of it.
  // Records "pNNN|wNNN#aNNN" CR LF are 16 bytes; with the first record one
  // byte longer, record 255's CR is byte 4096 (the last one read), with two
  // bytes longer it is byte 4097.
  const LimitCase cases[] = {{1, 256}, {2, 255}};
  for (const LimitCase& c : cases) {
    SCOPED_TRACE("stretch " + std::to_string(c.stretch));
    std::string bytes(std::size_t(c.stretch), 'x');
    for (int i = 0; i < 300; ++i)
      bytes += Numbered('p', i) + "|" + Numbered('w', i) + "#" + Numbered('a', i) + "\r\n";
    ASSERT_GT(bytes.size(), std::size_t(READ_LIMIT));
    Load(WriteTempFile("long.dta", bytes));
    EXPECT_EQ(wordTable.count, c.expectedCount);
    EXPECT_EQ(std::string(wordTable.entries[c.expectedCount - 1].answer), Numbered('a', c.expectedCount - 1));
    EXPECT_EQ(std::string(wordTable.entries[c.expectedCount].answer), "");
  }
}

TEST_F(LoadTest, SecondFileEmptiesEveryEntryOfTheFirst) {
  // Catches entries of the first file surviving past the second file's count.
  Load(WriteTempFile("three.dta", THREE_ENTRIES));
  Load(WriteTempFile("one.dta", "q|v#b\r\n"));
  EXPECT_EQ(wordTable.count, 1);
  ExpectEntry(0, "q", "v", "b");
  ExpectEntry(1, "", "", "");
  ExpectEntry(2, "", "", "");
}

class NoRecordTest : public LoadTest, public testing::WithParamInterface<std::string> {};

TEST_P(NoRecordTest, EnablesPlayWithCountZero) {
  // Catches play left disabled when a file was read but held no complete record.
  ASSERT_FALSE(PlayEnabled());
  ModalScript script;
  script.File(WriteTempFile("norecord.dta", GetParam()));
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(script.seen().size(), 1u);
  EXPECT_TRUE(PlayEnabled());
  EXPECT_EQ(wordTable.count, 0);
}

std::string NoRecordName(const testing::TestParamInfo<std::string>& info) {
  const char* const names[] = {"Empty", "NoLineEnd", "LfLineEnds"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Files, NoRecordTest,
                         testing::Values(std::string(), std::string("p|w#a"), std::string("p|w#a\nq|v#b\n")),
                         NoRecordName);

TEST_F(LoadTest, LoadDuringAMatchKeepsScoresAndPositionAndRestartsTheEntries) {
  // Catches a load that resets the match, moves the group, repaints, or keeps asking from the old index.
  Load(WriteTempFile("three.dta", THREE_ENTRIES));
  match.playerScore = 3;
  match.computerScore = 1;
  match.currentIndex = 1;
  ModalScript turn;
  turn.Answer("a1");
  Command(IDM_PLAY);
  ASSERT_TRUE(turn.done());
  ASSERT_TRUE(TimersRunning());
  PaintRecorder counter(PmWidget(client));
  PmFireTimer(client, TID_MOVE);
  PmFireTimer(client, TID_MOVE);
  PmProcessEvents();
  const POINTL moved = match.playPos;
  ASSERT_EQ(moved.x, KICK_OFF.x - 20);
  const std::size_t paintsBefore = counter.paints().size();
  ASSERT_GT(paintsBefore, 0u);  // the moves painted, so the window is on screen

  Load(WriteTempFile("two.dta", "q0|v0#b0\r\nq1|v1#b1\r\n"));
  EXPECT_EQ(counter.paints().size(), paintsBefore);
  EXPECT_EQ(match.playerScore, 3);
  EXPECT_EQ(match.computerScore, 1);
  EXPECT_EQ(match.playPos.x, moved.x);
  EXPECT_EQ(match.playPos.y, moved.y);
  EXPECT_EQ(match.currentIndex, 0);
  EXPECT_EQ(wordTable.count, 2);
}

TEST_F(LoadTest, FileDialogHasTheProgramsTitleButtonAndFilters) {
  // Catches a dialog with Qt's default title or button, a dialog that
  // starts on "*.dta" and so hides the other lists, a lost "*.dta" filter,
  // or untranslated texts.
  const std::string path = WriteTempFile("look.dta", THREE_ENTRIES);
  ModalScript script;
  script.Then([&path](ModalInfo& info) -> std::optional<ULONG> {
    auto* dialog = qobject_cast<QFileDialog*>(info.widget);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return DID_CANCEL;
    EXPECT_EQ(info.title, "Lade Datei");
    EXPECT_EQ(dialog->windowTitle(), QString("Lade Datei"));
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QString("&Laden"));
    const QStringList filters = dialog->nameFilters();
    EXPECT_EQ(filters.size(), 3);
    if (filters.size() == 3) {
      EXPECT_EQ(filters[0], QString("Wortlisten (*.dta *.kvtml *.csv *.tsv *.txt)"));
      EXPECT_EQ(filters[1], QString("*.dta"));
      EXPECT_EQ(filters[2], QString("Alle Dateien (*)"));
    }
    EXPECT_EQ(dialog->selectedNameFilter(), filters.value(0));
    EXPECT_EQ(dialog->labelText(QFileDialog::Reject).remove('&'), QString("Abbrechen"));
    EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), QString("Suchen in:"));
    info.fileName = path;
    return DID_OK;
  });
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(wordTable.count, 3);
}

TEST_F(LoadTest, FileDialogKeepsTheFilterChosenForTheNextLoad) {
  // Catches a dialog that forgets the filter the user chose, also when
  // the user cancelled, and goes back to its first each time.
  const std::string path = WriteTempFile("filter.dta", THREE_ENTRIES);
  std::vector<std::string> shown;
  const auto choose = [&](const char* filter, ULONG result) {
    return [&shown, &path, filter, result](ModalInfo& info) -> std::optional<ULONG> {
      auto* dialog = qobject_cast<QFileDialog*>(info.widget);
      if (!dialog) return DID_CANCEL;
      shown.push_back(dialog->selectedNameFilter().toStdString());
      if (*filter) dialog->selectNameFilter(QString::fromUtf8(filter));
      info.fileName = path;
      return result;
    };
  };
  ModalScript script;
  script.Then(choose("*.dta", DID_OK)).Then(choose("Alle Dateien (*)", DID_CANCEL)).Then(choose("", DID_OK));
  Command(IDM_LOAD);
  Command(IDM_LOAD);
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  const std::vector<std::string> expected = {"Wortlisten (*.dta *.kvtml *.csv *.tsv *.txt)", "*.dta",
                                             "Alle Dateien (*)"};
  EXPECT_EQ(shown, expected);
}

TEST_F(LoadTest, FileDialogWritesSizesAndDatesInGermanWhateverTheSystemLocale) {
  // Catches "92 bytes" and English dates beside German labels (the tests
  // run in the C locale, as a system set to English would), a size given
  // to a folder (what its entry takes on the disk, not what it holds), or
  // a type column too narrow for "Verzeichnis".
  WriteTempFile("zweiundneunzig.dta", std::string(92, 'x'));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(TempFolder() + "/ordner")));
  WriteTempFile("ordner/darin.dta", std::string(92, 'x'));
  QString size, date, folderSize = "nicht gelesen";
  int typeWidth = 0, folderTypeWidth = 0;
  ModalScript script;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    auto* dialog = qobject_cast<QFileDialog*>(info.widget);
    auto* details = dialog ? dialog->findChild<QTreeView*>() : nullptr;
    if (!details) return DID_CANCEL;
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setDirectory(QString::fromStdString(TempFolder()));
    // The folder is read in the background.
    QAbstractItemModel* model = details->model();
    QModelIndex file, folder;
    const bool listed = QTest::qWaitFor(
        [&] {
          const QModelIndex root = details->rootIndex();
          for (int row = 0; row < model->rowCount(root); ++row) {
            const QString name = model->index(row, 0, root).data().toString();
            if (name == "zweiundneunzig.dta") file = model->index(row, 0, root);
            if (name == "ordner") folder = model->index(row, 0, root);
          }
          return file.isValid() && folder.isValid();
        },
        10000);
    // Qt keeps the view mode in the user's settings for the next dialog.
    dialog->setViewMode(QFileDialog::List);
    if (!listed) return DID_CANCEL;
    size = file.siblingAtColumn(1).data().toString();
    date = file.siblingAtColumn(3).data().toString();
    folderSize = folder.siblingAtColumn(1).data().toString();
    PmProcessEvents();
    typeWidth = details->header()->sectionSize(2);
    // What the column's texts ("Verzeichnis" the longest) need to show whole.
    QStyleOptionViewItem option;
    option.initFrom(details);
    folderTypeWidth = details->itemDelegate()->sizeHint(option, folder.siblingAtColumn(2)).width();
    return DID_CANCEL;
  });
  script.Box();
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(size.toStdString(), "92 Bytes");  // German plural, with a capital
  EXPECT_EQ(folderSize.toStdString(), "");
  EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$").match(date).hasMatch())
      << date.toStdString();
  EXPECT_GT(folderTypeWidth, 0);
  EXPECT_GE(typeWidth, folderTypeWidth);
}

TEST_F(LoadTest, FileDialogOpensInTheFolderOfTheLastFileChosen) {
  // Catches a dialog that forgets the folder chosen before and opens in the working folder.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(TempFolder() + "/first")));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(TempFolder() + "/second")));
  const std::string firstFile = WriteTempFile("first/a.dta", THREE_ENTRIES);
  const std::string secondFile = WriteTempFile("second/b.dta", THREE_ENTRIES);
  std::vector<std::string> shown;
  const auto noteFolder = [&shown](const std::string& answer) {
    return [&shown, answer](ModalInfo& info) -> std::optional<ULONG> {
      if (auto* dialog = qobject_cast<QFileDialog*>(info.widget))
        shown.push_back(CanonicalFolder(dialog->directory().absolutePath()));
      if (answer.empty()) return DID_CANCEL;
      info.fileName = answer;
      return DID_OK;
    };
  };
  Load(firstFile);
  ModalScript script;
  script.Then(noteFolder(secondFile)).Then(noteFolder(""));
  Command(IDM_LOAD);
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  const std::vector<std::string> expected = {
      CanonicalFolder(QFileInfo(QString::fromStdString(firstFile)).path()),
      CanonicalFolder(QFileInfo(QString::fromStdString(secondFile)).path())};
  EXPECT_EQ(shown, expected);
}

TEST_F(LoadTest, FileDialogOffersTheProgramsWordListsAndStartsThereWhenHereHasNone) {
  // Catches word lists the user cannot find from the dialog, and a dialog
  // that leaves a folder holding word files for the lists.
  const std::string lists = TempFolder() + "/wortlisten";
  const std::string empty = TempFolder() + "/leer";
  const std::string withFiles = TempFolder() + "/mit";
  for (const std::string& folder : {lists, empty, withFiles})
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  WriteTempFile("wortlisten/tiere.dta", THREE_ENTRIES);
  WriteTempFile("mit/eigene.dta", THREE_ENTRIES);
  PmProgram program = ZebrolinProgram();
  program.fileDialogPlace = lists.c_str();
  WinInitialize(0, program);
  // Put back however the test ends.
  struct Restore {
    QString folder = QDir::currentPath();
    ~Restore() {
      QDir::setCurrent(folder);
      WinInitialize(0, TestProgram());
    }
  } restore;

  for (const std::string& here : {empty, withFiles}) {
    SCOPED_TRACE(here);
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(here)));
    std::string shown;
    bool offered = false;
    ModalScript script;
    script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
      if (auto* dialog = qobject_cast<QFileDialog*>(info.widget)) {
        shown = CanonicalFolder(dialog->directory().absolutePath());
        for (const QUrl& url : dialog->sidebarUrls())
          offered |= CanonicalFolder(url.toLocalFile()) == CanonicalFolder(QString::fromStdString(lists));
      }
      return DID_CANCEL;
    });
    script.Box();
    Command(IDM_LOAD);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(offered);
    EXPECT_EQ(shown, CanonicalFolder(QString::fromStdString(here == empty ? lists : here)));
  }
}

struct EncodedFile {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
};

TEST_F(LoadTest, Utf8AndCodePage850FilesGiveTheSameText) {
  // Catches an encoding not detected from the bytes read, or left over from the file before.
  const EncodedFile files[] = {
      {"cp850.dta",
       "gr\x94\xE1"
       "er|B\x84r#T\x81r\r\n",
       TextEncoding::Cp850},  // ö ß, ä, ü
      {"utf8.dta", "größer|Bär#Tür\r\n", TextEncoding::Utf8},
  };
  for (const EncodedFile& f : files) {
    SCOPED_TRACE(f.name);
    Load(WriteTempFile(f.name, f.bytes));
    ASSERT_EQ(wordTable.count, 1);
    EXPECT_EQ(wordTableEncoding, f.encoding);
    EXPECT_EQ(DecodeText(wordTable.entries[0].prompt, wordTableEncoding), "größer");
    EXPECT_EQ(DecodeText(wordTable.entries[0].word, wordTableEncoding), "Bär");
    EXPECT_EQ(DecodeText(wordTable.entries[0].answer, wordTableEncoding), "Tür");
  }
}

TEST_F(LoadTest, Utf8FileCutInsideACharacterStaysUtf8) {
  // Catches the read limit's cut through a character turning a UTF-8 file into code page 850.
  std::string bytes = "größer|Bär#Tür\r\n";
  bytes += std::string(std::size_t(READ_LIMIT - 1) - bytes.size(), 'x');
  bytes += "ä and more";  // its first byte is the last one read
  Load(WriteTempFile("cut.dta", bytes));
  ASSERT_EQ(wordTable.count, 1);
  EXPECT_EQ(wordTableEncoding, TextEncoding::Utf8);
  EXPECT_EQ(DecodeText(wordTable.entries[0].word, wordTableEncoding), "Bär");
}

TEST_F(LoadTest, NameWithSpacesAndUmlautsLoads) {
  // Catches a file name mangled between the dialog and the open.
  Load(WriteTempFile("Wörter für Übungen.dta", THREE_ENTRIES));
  ExpectThreeEntries();
  EXPECT_TRUE(PlayEnabled());
}

}  // namespace
