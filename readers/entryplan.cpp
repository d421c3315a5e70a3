// SPDX-License-Identifier: GPL-3.0-or-later
// Planning an import: sources to checked entries.
#include "entryplan.h"

#include "utf8.h"
#include "wordtable.h"

#include <algorithm>

namespace {

void Lose(ImportPlan& plan, const std::string& file, int line, std::string text) {
  plan.losses.push_back({file, {line, std::move(text)}});
}

// The prompt shared by the entries of one source that bring none: the
// user's, else the source's own when it can be written, else the plain one.
FieldText SharedPrompt(const NamedSource& source, const ImportOptions& options, ImportPlan& plan) {
  // The user's prompt goes back even when it is refused. PlanImport then skips every entry that
  // brings no prompt of its own, with that refusal as the reason.
  if (!options.prompt.empty()) return PrepareFieldText(options.prompt, Field::Prompt, options.encoding);
  const std::string& own = source.list.defaultPrompt;
  if (!own.empty()) {
    FieldText prompt = PrepareFieldText(own, Field::Prompt, options.encoding);
    if (!prompt.refusal) {
      // Told once here for the whole source, because PlanImport passes over a cut in a shared
      // prompt.
      if (prompt.cut) Lose(plan, source.file, 0, "die vorgegebene " + *prompt.cut);
      return prompt;
    }
    // A refused default costs no entry, only the default itself: the loss is noted and
    // PLAIN_PROMPT takes its place.
    Lose(plan, source.file, 0,
         "„" + own + "“ taugt nicht als Aufgabe (" + *prompt.refusal + "); es gilt „" + PLAIN_PROMPT + "“");
  }
  return PrepareFieldText(PLAIN_PROMPT, Field::Prompt, options.encoding);
}

// A text as a list of entries shows it: on one line.
std::string OneLine(std::string_view text) {
  std::string line = TrimBlanks(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  // A text may have been refused just because it is not valid UTF-8. It gives an empty name then,
  // which makes LossName go on to the next text.
  return IsValidUtf8(line.data(), line.size()) ? line : std::string();
}

// What names an entry whose `field` was refused or cut: that field's text,
// or, when it is empty, the entry's word or else its answer.
std::string LossName(const SourceEntry& e, int field) {
  // The order has to match `fields` in PlanImport, whose index is handed in as `field`.
  const std::string* texts[] = {&e.prompt, &e.word, &e.answer};
  std::string name = OneLine(*texts[field]);
  if (name.empty()) name = OneLine(e.word);
  if (name.empty()) name = OneLine(e.answer);
  return name;
}

}  // namespace

ImportPlan PlanImport(const std::vector<NamedSource>& sources, const ImportOptions& options,
                      std::size_t limit) {
  ImportPlan plan;
  std::size_t fullyPlanned = sources.size();  // sources before it were looked at whole
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const NamedSource& source = sources[s];
    // A reader's loss always reaches the losses, but only one with a brief also gets a line in
    // entryLosses.
    for (const Note& loss : source.list.losses) {
      plan.losses.push_back({source.file, loss});
      if (!loss.brief.empty())
        plan.entryLosses.push_back({source.file, loss.line, loss.brief, "", std::nullopt});
    }
    plan.skipped += source.list.skipped;
    plan.unplanned += source.list.beyond;
    const FieldText shared = SharedPrompt(source, options, plan);
    for (const SourceEntry& e : source.list.entries) {
      // The limit counts kept entries, not those looked at. With a limit of 2 and the entries
      // good, refused, good, good, the first and third are kept, the second is skipped and the
      // fourth is only counted.
      if (plan.entries.size() >= limit) {
        fullyPlanned = std::min(fullyPlanned, s);
        ++plan.unplanned;
        continue;
      }
      PlannedEntry planned;
      planned.source = s;
      planned.file = source.file;
      planned.line = e.line;
      const bool own = !e.prompt.empty();
      planned.prompt = own ? PrepareFieldText(e.prompt, Field::Prompt, options.encoding) : shared;
      planned.word = PrepareFieldText(e.word, Field::Word, options.encoding);
      planned.answer = PrepareFieldText(e.answer, Field::Answer, options.encoding);
      const FieldText* fields[] = {&planned.prompt, &planned.word, &planned.answer};
      const Field names[] = {Field::Prompt, Field::Word, Field::Answer};
      for (int k = 0; k < 3; ++k) {
        // A remark on a shared prompt would come back for each entry that uses it, so only the
        // entry's own prompt counts here.
        if (fields[k]->joined && (k > 0 || own))
          plan.remarks.push_back(
              {source.file,
               {e.line, std::string(FieldName(names[k])) + ": Zeilenumbruch durch ein Leerzeichen ersetzt"}});
      }
      bool refused = false;
      for (int k = 0; k < 3; ++k) {
        // Only the first refusal is told, in the order prompt, word, answer, so that an entry with
        // several bad fields appears once.
        if (fields[k]->refusal && !refused) {
          Lose(plan, source.file, e.line, *fields[k]->refusal + "; Eintrag übersprungen");
          plan.entryLosses.push_back({source.file, e.line, fields[k]->brief, LossName(e, k), std::nullopt});
          refused = true;
        }
      }
      if (refused) {
        ++plan.skipped;
        continue;
      }
      // Cuts are looked at only after the refusals, so a skipped entry is never listed as cut as
      // well.
      for (int k = 0; k < 3; ++k) {
        if (fields[k]->cut && (k > 0 || own)) {
          Lose(plan, source.file, e.line, *fields[k]->cut);
          // Every cut goes to the losses, but the entry gets one line in entryLosses, for its
          // first cut field. The size of plan.entries is the index this entry is about to get, so
          // nothing may be added between here and the push_back below.
          if (!planned.cut)
            plan.entryLosses.push_back(
                {source.file, e.line, fields[k]->brief, LossName(e, k), plan.entries.size()});
          planned.cut = true;
        }
      }
      plan.entries.push_back(std::move(planned));
    }
  }
  plan.failures = EmptySourceFailures(sources, plan.entries);
  // Past the limit, a source's entries were counted, not found wanting.
  plan.failures.erase(std::remove_if(plan.failures.begin(), plan.failures.end(),
                                     [&](const Finding& f) {
                                       // A Finding carries no index, so sources are matched by
                                       // file name, starting from the one in which the limit was
                                       // reached.
                                       for (std::size_t s = fullyPlanned; s < sources.size(); ++s) {
                                         if (sources[s].file == f.file) return true;
                                       }
                                       return false;
                                     }),
                      plan.failures.end());
  return plan;
}

// Asks PrepareFieldText as PlanImport does, and the two must stay in step. A prompt or word that
// is merely cut still fits. An empty prompt passes, since a shared one will stand in for it.
bool EntryFitsTable(const SourceEntry& e) {
  const auto fits = [](const std::string& text, Field field) {
    return !PrepareFieldText(text, field, TextEncoding::Utf8).refusal;
  };
  return (e.prompt.empty() || fits(e.prompt, Field::Prompt)) && fits(e.word, Field::Word) &&
         fits(e.answer, Field::Answer);
}

TableSummary SummariseForTable(const ImportPlan& plan) {
  TableSummary summary;
  const std::size_t room = WORD_TABLE_SIZE;
  summary.ready = std::min(plan.entries.size(), room);
  // With one entry more than the table holds, 2 skipped and 3 unplanned, this gives 2 + 3 + 1 = 6.
  summary.leftOut = plan.skipped + plan.unplanned + (plan.entries.size() - summary.ready);
  for (std::size_t k = 0; k < summary.ready; ++k) summary.cut += plan.entries[k].cut;
  // A cut alone sets this too, through the losses, even when no entry is left out.
  summary.lost = !plan.losses.empty() || summary.leftOut > 0;
  return summary;
}

std::vector<Finding> EmptySourceFailures(const std::vector<NamedSource>& sources,
                                         const std::vector<PlannedEntry>& entries) {
  std::vector<std::size_t> planned(sources.size(), 0);
  // `source` is used as an index unchecked, so the entries must have been planned from this same
  // list of sources.
  for (const PlannedEntry& e : entries) ++planned[e.source];
  std::vector<Finding> failures;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (planned[s] == 0)
      failures.push_back({sources[s].file, {0, "enthält keinen Eintrag, der sich schreiben lässt"}});
  }
  return failures;
}
