// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal boxes and dialogs of a test in a scripted order and
// records every one that was shown.
#pragma once

#include "pm.h"
#include "pmtest.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SeenModal {
  ModalKind kind;
  ULONG dialogId;
  std::string title;
  std::string text;
  ULONG style;
};

class ModalScript {
 public:
  using Step = std::function<std::optional<ULONG>(ModalInfo&)>;

  ModalScript();
  ~ModalScript();

  // The next modal shown is answered by this step.
  ModalScript& Then(Step step);
  // Shortcuts: a message box answered with a result; a file dialog answered
  // with a name, or cancelled; the question dialog answered by typing text
  // and pressing Enter, or cancelled with Escape.
  ModalScript& Box(ULONG result = MBID_OK);
  ModalScript& File(const std::string& name);
  ModalScript& CancelFile();
  ModalScript& Answer(const std::string& text);
  ModalScript& Escape();

  const std::vector<SeenModal>& seen() const { return seen_; }
  bool done() const { return steps_.empty(); }
  // Modals that came when no step was left (each was cancelled).
  int unexpected() const { return unexpected_; }

 private:
  std::optional<ULONG> Handle(ModalInfo& info);

  std::deque<Step> steps_;
  std::vector<SeenModal> seen_;
  int unexpected_ = 0;
};

// The widget of a control of a live dialog.
QWidget* Control(const ModalInfo& info, ULONG id);
// Clicks a control of a live dialog with the mouse: a radio button on its
// round mark, any other control in its middle.
void Click(const ModalInfo& info, ULONG id);

// Types into the focused widget of a live dialog and presses a key there,
// as a user would.
void TypeText(ModalInfo& info, const std::string& text);
void PressKey(ModalInfo& info, int qtKey);
