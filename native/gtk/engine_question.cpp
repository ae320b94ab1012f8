/*
 * Keeps the one-answer rule of engine questions and a single process-wide slot for the question
 * that sheets belong to. Asking swaps its question into that slot and puts the previous one back
 * when it ends, so nested Askings unwind in order.
 */
#include "native/gtk/engine_question.h"

#include <utility>

#include "native/gtk/sheet_queue.h"

namespace vivi::gtk {
namespace {

// Only ever set while the window answers a question, on the main thread.
std::shared_ptr<EngineQuestion>& current() {
  static std::shared_ptr<EngineQuestion> question;
  return question;
}

}  // namespace

EngineQuestion::EngineQuestion(std::function<void()> refusal) : refusal_(std::move(refusal)) {}

// exchange returns the old flag, so the first call sees false and returns true, and every later
// call returns false.
bool EngineQuestion::close() { return !std::exchange(closed_, true); }

void EngineQuestion::withdraw() {
  closed_ = true;
  endSheetsOf(*this);
}

void EngineQuestion::refuse() {
  if (close()) refusal_();
  endSheetsOf(*this);
}

EngineQuestion::Asking::Asking(std::shared_ptr<EngineQuestion> question)
    : outer_(std::exchange(current(), std::move(question))) {}

EngineQuestion::Asking::~Asking() { current() = std::move(outer_); }

std::shared_ptr<EngineQuestion> EngineQuestion::asked() { return current(); }

void PageQuestions::add(const std::shared_ptr<EngineQuestion>& question) {
  // Expired entries are pruned on each add, so the list keeps only questions that are still alive.
  std::erase_if(questions_, [](const std::weak_ptr<EngineQuestion>& held) { return held.expired(); });
  questions_.push_back(question);
}

void PageQuestions::refuseAll() {
  for (const auto& held : std::exchange(questions_, {})) {
    if (const auto question = held.lock()) question->refuse();
  }
}

}  // namespace vivi::gtk
