// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML through Qt's stream reader. Only the entries under <entries> (in
// version 1, the <e> elements under the root) count; lessons merely refer
// to them. A translation whose id names no declared language is ignored.
#include "kvtml.h"

#include "languages.h"
#include "utf8.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <vector>

namespace {

// Walks the XML once into a Document, then picks languages from it to fill a SourceList. The
// readers for versions 2 and 1 fill the same Document, so the later steps need not know which of
// them ran. Each reader function starts on an open start tag and returns once the matching end tag
// is consumed, which the loops over readNextStartElement depend on. Languages are matched only
// after the whole file has parsed, so entries may stand before the identifiers, and an XML error
// discards what was gathered.
struct Translation {
  std::string text;
  std::string comment;
};

struct RawEntry {
  int line = 0;
  std::map<std::string, Translation> byLanguage;  // keyed by identifier id
};

struct DeclaredLanguage {
  std::string id;
  std::string name;
  std::string locale;
};

struct Document {
  std::string title;
  std::vector<DeclaredLanguage> languages;
  std::vector<RawEntry> entries;
  std::vector<Note> losses;
};

// Texts are composed (NFC), as a typed answer is.
std::string Utf8(QStringView s) {
  return s.toString().normalized(QString::NormalizationForm_C).toStdString();
}

int Line(const QXmlStreamReader& r) { return static_cast<int>(r.lineNumber()); }

// The text inside the current element, nested elements included. An entity
// the reader could not resolve (one declared outside the file) is left out
// and reported.
std::string ReadText(QXmlStreamReader& r, Document& doc) {
  QString text;
  // The depth counts open elements, starting with the current one: for <text>ab<b>c</b></text> it
  // runs 1, 2, 1, 0 and the result is "abc". On broken XML no end tag may come, so atEnd also ends
  // the loop.
  for (int depth = 1; depth > 0 && !r.atEnd();) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartElement: ++depth; break;
      case QXmlStreamReader::EndElement: --depth; break;
      case QXmlStreamReader::Characters: text += r.text(); break;
      case QXmlStreamReader::EntityReference:
        doc.losses.push_back({Line(r), "die Entität „&" + Utf8(r.name()) + ";“ wird nicht aufgelöst"});
        break;
      default: break;
    }
  }
  // Composed only once all pieces are joined, since a letter and its combining accent can arrive
  // in separate pieces.
  return text.normalized(QString::NormalizationForm_C).toStdString();
}

void ReadInformation(QXmlStreamReader& r, Document& doc) {
  while (r.readNextStartElement()) {
    if (r.name() == u"title")
      doc.title = ReadText(r, doc);
    else
      r.skipCurrentElement();
  }
}

void ReadIdentifiers(QXmlStreamReader& r, Document& doc) {
  while (r.readNextStartElement()) {
    if (r.name() != u"identifier") {
      r.skipCurrentElement();
      continue;
    }
    DeclaredLanguage language;
    language.id = Utf8(r.attributes().value(QStringLiteral("id")));
    while (r.readNextStartElement()) {
      if (r.name() == u"name")
        language.name = ReadText(r, doc);
      else if (r.name() == u"locale")
        language.locale = ReadText(r, doc);
      else
        r.skipCurrentElement();
    }
    doc.languages.push_back(std::move(language));
  }
}

void ReadTranslation(QXmlStreamReader& r, RawEntry& entry, Document& doc) {
  // Read before the loop, because the attributes belong to the current start tag and are gone once
  // the reader moves on.
  const std::string id = Utf8(r.attributes().value(QStringLiteral("id")));
  Translation t;
  while (r.readNextStartElement()) {
    if (r.name() == u"text")
      t.text = ReadText(r, doc);
    else if (r.name() == u"comment")
      t.comment = ReadText(r, doc);
    else
      r.skipCurrentElement();
  }
  // emplace keeps the first translation given for an id; a later one in the same entry is dropped.
  entry.byLanguage.emplace(id, std::move(t));
}

void ReadEntries(QXmlStreamReader& r, Document& doc) {
  while (r.readNextStartElement()) {
    if (r.name() != u"entry") {
      r.skipCurrentElement();
      continue;
    }
    RawEntry entry;
    // Taken before the children are read, while the reader still stands at the entry's own start
    // tag.
    entry.line = Line(r);
    while (r.readNextStartElement()) {
      if (r.name() == u"translation")
        ReadTranslation(r, entry, doc);
      else
        r.skipCurrentElement();
    }
    doc.entries.push_back(std::move(entry));
  }
}

void ReadVersion2(QXmlStreamReader& r, Document& doc) {
  while (r.readNextStartElement()) {
    if (r.name() == u"information")
      ReadInformation(r, doc);
    else if (r.name() == u"identifiers")
      ReadIdentifiers(r, doc);
    else if (r.name() == u"entries")
      ReadEntries(r, doc);
    else
      r.skipCurrentElement();
  }
}

// Version 1: <e> entries right under the root, <o> the first language and
// each <t> the next; a language is known by the "l" attribute where it is
// first given.
void ReadVersion1(QXmlStreamReader& r, Document& doc) {
  doc.title = Utf8(r.attributes().value(QStringLiteral("title")));
  while (r.readNextStartElement()) {
    if (r.name() != u"e") {
      r.skipCurrentElement();
      continue;
    }
    RawEntry entry;
    entry.line = Line(r);
    // Position 0 is reserved for <o>, so an entry with <o>, <t>, <t> fills 0, 1 and 2, and the
    // first <t> is 1 even where <o> is missing or comes later.
    std::size_t next = 1;
    while (r.readNextStartElement()) {
      const bool original = r.name() == u"o";
      if (!original && r.name() != u"t") {
        r.skipCurrentElement();
        continue;
      }
      const std::size_t position = original ? 0 : next++;
      const std::string locale = Utf8(r.attributes().value(QStringLiteral("l")));
      // Grows the list until the position exists. The id is the index as text, the same key the
      // translation is stored under below, so version 1 passes the later lookups by id like
      // version 2.
      while (doc.languages.size() <= position) {
        const std::string id = std::to_string(doc.languages.size());
        doc.languages.push_back({id, "", ""});
      }
      if (doc.languages[position].locale.empty()) doc.languages[position].locale = locale;
      // ReadText runs even when the position is already taken (a second <o>) and emplace keeps the
      // older text; the reader must get past the element either way.
      entry.byLanguage.emplace(std::to_string(position), Translation{ReadText(r, doc), ""});
    }
    doc.entries.push_back(std::move(entry));
  }
}

std::string Describe(const DeclaredLanguage& l) {
  if (l.name.empty()) return l.locale.empty() ? "Sprache " + l.id : l.locale;
  if (l.locale.empty()) return l.name;
  return l.locale + " („" + l.name + "“)";
}

// The position of the language the user named, by locale or name, or -1.
// "Englisch" finds a language declared as "en", and "en" one named "English".
int FindLanguage(const std::vector<DeclaredLanguage>& languages, const std::string& wanted) {
  const std::string key = NameKey(wanted);
  // Literal matches are tried on all languages first. With "en" and "en_GB" declared, "en_GB"
  // finds the second here; the looser pass below would stop at the first, as both are English.
  for (std::size_t k = 0; k < languages.size(); ++k) {
    if (NameKey(languages[k].locale) == key || NameKey(languages[k].name) == key) return static_cast<int>(k);
  }
  const auto known = LanguageOf(wanted);
  // The test of known keeps an unknown name from matching: two empty optionals compare equal, so
  // it would otherwise find the first language that is unknown too.
  for (std::size_t k = 0; known && k < languages.size(); ++k) {
    if (LanguageOf(languages[k].locale) == known || LanguageOf(languages[k].name) == known)
      return static_cast<int>(k);
  }
  return -1;
}

std::string LanguageList(const std::vector<DeclaredLanguage>& languages) {
  std::string list;
  for (const DeclaredLanguage& l : languages) list += (list.empty() ? "" : ", ") + Describe(l);
  return list;
}

void TakeOneLanguage(const Document& doc, const LanguageChoice& choice, SourceList& out) {
  if (!choice.from.empty() || !choice.to.empty()) {
    // Index 0 needs at least one language, which ReadKvtmlSource checks before it calls this.
    out.failure = Note{0, "die Datei hat nur eine Sprache (" + Describe(doc.languages[0]) +
                              "); Wort und Antwort sind Hinweis und Wort, --von und --nach passen nicht"};
    return;
  }
  out.defaultPrompt = TrimBlanks(doc.title);
  for (const RawEntry& e : doc.entries) {
    const auto t = e.byLanguage.find(doc.languages[0].id);
    if (t == e.byLanguage.end() || TrimBlanks(t->second.comment).empty()) {
      out.losses.push_back({e.line, "Eintrag ohne Hinweis (<comment>) übersprungen", "ohne Hinweis"});
      ++out.skipped;
      continue;
    }
    out.entries.push_back({e.line, "", t->second.comment, t->second.text});
  }
}

void TakeTwoLanguages(const Document& doc, const LanguageChoice& choice, SourceList& out) {
  const auto& langs = doc.languages;
  int from = choice.from.empty() ? -1 : FindLanguage(langs, choice.from);
  int to = choice.to.empty() ? -1 : FindLanguage(langs, choice.to);
  // Must come before the defaults are filled in: there, -1 means "not named", and a name that was
  // not found would be replaced silently by another language.
  for (const auto& [wanted, found] : {std::pair{choice.from, from}, std::pair{choice.to, to}}) {
    if (!wanted.empty() && found < 0) {
      out.failure = Note{0, "die Datei kennt keine Sprache „" + wanted + "“; sie hat " + LanguageList(langs)};
      return;
    }
  }
  // A side left open takes the first language the other side does not use. With neither named this
  // gives 0 and 1; with only to = 0 it gives from = 1; with only from = 2 it gives to = 0. Index 1
  // exists because the caller comes here only with two or more languages.
  if (from < 0) from = to == 0 ? 1 : 0;
  if (to < 0) to = from == 0 ? 1 : 0;
  // Only possible when the user named both sides, since a default differs from the other side.
  if (from == to) {
    out.failure = Note{0, "--von und --nach nennen dieselbe Sprache " + Describe(langs[from])};
    return;
  }
  out.defaultPrompt = TranslatePrompt(langs[to].locale, langs[to].name);
  for (const RawEntry& e : doc.entries) {
    const auto word = e.byLanguage.find(langs[from].id);
    const auto answer = e.byLanguage.find(langs[to].id);
    // Limits an entry to one loss and one count in skipped even if both texts are missing; the
    // language asked from is the one reported. It also guards the iterators, which are
    // dereferenced below only when both were found.
    bool complete = true;
    for (const auto& [t, l] : {std::pair{word, &langs[from]}, std::pair{answer, &langs[to]}}) {
      if (complete && (t == e.byLanguage.end() || TrimBlanks(t->second.text).empty())) {
        out.losses.push_back({e.line, "Eintrag ohne Text in " + Describe(*l) + " übersprungen",
                              "ohne Text in " + Describe(*l)});
        ++out.skipped;
        complete = false;
      }
    }
    if (complete) out.entries.push_back({e.line, "", word->second.text, answer->second.text});
  }
}

// Drops languages declared twice under one id and translations whose id
// names no declared language. A set of the ids keeps this linear in a file
// of thousands of languages.
void KeepDeclared(Document& doc) {
  std::set<std::string> ids;
  std::vector<DeclaredLanguage> unique;
  for (DeclaredLanguage& l : doc.languages) {
    // The first declaration of an id wins and the order is kept, so the defaults 0 and 1 still
    // mean the first two languages of the file.
    if (ids.insert(l.id).second) unique.push_back(std::move(l));
  }
  doc.languages = std::move(unique);
  for (RawEntry& e : doc.entries) {
    for (auto t = e.byLanguage.begin(); t != e.byLanguage.end();)
      t = ids.count(t->first) ? std::next(t) : e.byLanguage.erase(t);
  }
}

}  // namespace

SourceList ReadKvtmlSource(std::string_view bytes, const LanguageChoice& choice) {
  SourceList out;
  // fromRawData does not copy: bytes must stay alive while r reads. The result holds strings of
  // its own and does not depend on them.
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QXmlStreamReader r(data);
  Document doc;
  if (r.readNextStartElement()) {
    if (r.name() != u"kvtml") {
      out.failure = Note{Line(r), "keine KVTML-Datei: das äußerste Element heißt „" + Utf8(r.name()) + "“"};
      return out;
    }
    const QString version = r.attributes().value(QStringLiteral("version")).toString();
    if (version.startsWith(u'2')) {
      ReadVersion2(r, doc);
    } else if (version.isEmpty() || version.startsWith(u'1') || version.startsWith(u'0')) {
      ReadVersion1(r, doc);
    } else {
      out.failure =
          Note{Line(r), "KVTML-Version „" + version.toStdString() + "“ kennt dieses Programm nicht"};
      return out;
    }
  }
  while (!r.atEnd() && !r.hasError()) r.readNext();
  // Also catches empty input and a file cut off in the middle, where the reading loops simply end
  // early. The loop above reads on past the root, so that an error after its end tag is found as
  // well.
  if (r.hasError()) {
    out.failure = Note{Line(r), "kein gültiges XML: " + r.errorString().toStdString()};
    return out;
  }
  KeepDeclared(doc);
  // Moved before the languages are taken, so the entries skipped there are appended after the
  // losses met while parsing.
  out.losses = std::move(doc.losses);
  if (doc.languages.empty()) {
    out.failure = Note{0, "die Datei nennt keine Sprache"};
    return out;
  }
  if (doc.languages.size() == 1)
    TakeOneLanguage(doc, choice, out);
  else
    TakeTwoLanguages(doc, choice, out);
  return out;
}
