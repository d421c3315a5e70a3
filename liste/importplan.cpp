// Planning an import: sources to checked entries.
#include "importplan.h"

#include "wordfilewriter.h"
#include "wordtable.h"

namespace {

void Lose(ImportPlan& plan, const std::string& file, int line, std::string text) {
  plan.losses.push_back({file, {line, std::move(text)}});
}

// The prompt shared by the entries of one source that bring none: the
// user's, else the source's own when it can be written, else the plain one.
FieldText SharedPrompt(const NamedSource& source, const ImportOptions& options, ImportPlan& plan) {
  if (!options.prompt.empty()) return PrepareFieldText(options.prompt, Field::Prompt, options.encoding);
  const std::string& own = source.list.defaultPrompt;
  if (!own.empty()) {
    FieldText prompt = PrepareFieldText(own, Field::Prompt, options.encoding);
    if (!prompt.refusal) {
      if (prompt.cut) Lose(plan, source.file, 0, "die vorgegebene " + *prompt.cut);
      return prompt;
    }
    Lose(plan, source.file, 0,
         "„" + own + "“ taugt nicht als Aufgabe (" + *prompt.refusal + "); es gilt „" + PLAIN_PROMPT + "“");
  }
  return PrepareFieldText(PLAIN_PROMPT, Field::Prompt, options.encoding);
}

bool HasNonAscii(const std::string& bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// Code page 850 bytes can happen to form UTF-8 ("Ã¿" is C7 A8, the UTF-8 of
// "Ǩ"), and the game reads a file that is UTF-8 throughout as UTF-8. Skips
// the entries with such letters in every part that would be misread so, and
// packs again, until every part reads as written. Each round skips at least
// one entry, so it ends.
void SkipEntriesReadAsUtf8(ImportPlan& plan) {
  for (;;) {
    std::vector<bool> misread(plan.entries.size(), false);
    bool any = false;
    for (const WordFilePart& part : PackWordFiles(plan.entries)) {
      if (!HasNonAscii(part.bytes) ||
          DetectEncoding(part.bytes.data(), part.bytes.size()) != TextEncoding::Utf8)
        continue;
      for (std::size_t k = part.first; k < part.first + part.count; ++k) {
        if (HasNonAscii(RecordBytes(plan.entries[k]))) misread[k] = any = true;
      }
    }
    if (!any) return;
    std::vector<PlannedEntry> kept;
    for (std::size_t k = 0; k < plan.entries.size(); ++k) {
      PlannedEntry& e = plan.entries[k];
      if (misread[k]) {
        Lose(plan, e.file, e.line,
             "„" + e.word.shown +
                 "“: das Spiel läse diesen Eintrag in Codepage 850 als UTF-8 und zeigte "
                 "ihn falsch (ohne --cp850 geht es); Eintrag übersprungen");
      } else {
        kept.push_back(std::move(e));
      }
    }
    plan.entries = std::move(kept);
  }
}

}  // namespace

ImportPlan PlanImport(const std::vector<NamedSource>& sources, const ImportOptions& options) {
  ImportPlan plan;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const NamedSource& source = sources[s];
    for (const Note& loss : source.list.losses) plan.losses.push_back({source.file, loss});
    const FieldText shared = SharedPrompt(source, options, plan);
    for (const SourceEntry& e : source.list.entries) {
      PlannedEntry planned;
      planned.source = s;
      planned.file = source.file;
      planned.line = e.line;
      const bool own = !e.prompt.empty();
      planned.prompt = own ? PrepareFieldText(e.prompt, Field::Prompt, options.encoding) : shared;
      planned.word = PrepareFieldText(e.word, Field::Word, options.encoding);
      planned.answer = PrepareFieldText(e.answer, Field::Answer, options.encoding);
      const FieldText* fields[] = {&planned.prompt, &planned.word, &planned.answer};
      bool refused = false;
      for (const FieldText* f : fields) {
        if (f->refusal && !refused) {
          Lose(plan, source.file, e.line, *f->refusal + "; Eintrag übersprungen");
          refused = true;
        }
      }
      if (refused) continue;
      for (const FieldText* f : fields) {
        if (f->cut && (f != &planned.prompt || own)) Lose(plan, source.file, e.line, *f->cut);
      }
      plan.entries.push_back(std::move(planned));
    }
  }
  if (options.encoding == TextEncoding::Cp850) SkipEntriesReadAsUtf8(plan);
  std::vector<std::size_t> written(sources.size(), 0);
  for (const PlannedEntry& e : plan.entries) ++written[e.source];
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (written[s] == 0)
      plan.failures.push_back({sources[s].file, {0, "enthält keinen Eintrag, der sich schreiben lässt"}});
  }
  return plan;
}
