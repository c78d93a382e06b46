#pragma once

namespace quillark {

// Anything a form owns: its controls and the components without a window area.
class TComponent {
 public:
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

 protected:
  TComponent() = default;
};

}  // namespace quillark
