#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vivi::gtk {

// A question the engine asks about a page (a sign-in, the camera) while the
// window answers it, maybe only once the user has, through sheets. The engine
// hears one answer at most: the first that closes the question. A question
// that no longer applies (the engine took it back, its page went away) ends
// the sheets begun for it, and any answer the window gives afterwards is
// dropped.
class EngineQuestion {
 public:
  // `refusal` tells the engine no, for a question whose page went away.
  explicit EngineQuestion(std::function<void()> refusal);
  EngineQuestion(const EngineQuestion&) = delete;
  EngineQuestion& operator=(const EngineQuestion&) = delete;

  // Closes the question; true for the first caller only, who answers it.
  bool close();
  // The engine took the question back and answered it itself: closed, and
  // its sheets end.
  void withdraw();
  // Its page went away: the engine hears the refusal unless the question was
  // closed already, and its sheets end.
  void refuse();

  // While one lives, the sheets begun on any window belong to its question.
  class Asking {
   public:
    explicit Asking(std::shared_ptr<EngineQuestion> question);
    ~Asking();
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

   private:
    std::shared_ptr<EngineQuestion> outer_;
  };
  // The question that sheets begun now belong to, or none.
  static std::shared_ptr<EngineQuestion> asked();

 private:
  std::function<void()> refusal_;
  bool closed_ = false;
};

// The questions about one web view's page that may still be open.
class PageQuestions {
 public:
  void add(const std::shared_ptr<EngineQuestion>& question);
  // Refuses every question still open: the page they were about is gone.
  void refuseAll();

 private:
  std::vector<std::weak_ptr<EngineQuestion>> questions_;
};

}  // namespace vivi::gtk
