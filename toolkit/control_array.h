#pragma once
// A control array: controls of one kind under one name, reached by index.

#include <deque>
#include <stdexcept>
#include <string>

#include "toolkit/control.h"

namespace tk {

class Form;

template <typename T>
class ControlArray {
  public:
    // Creates the elements first..last in order, so they stack in that order, first at the back.
    ControlArray(Form& owner, const std::string& name, int first, int last) : first_(first) {
        for (int i = first; i <= last; ++i) {
            items_.emplace_back(owner, name, i);
        }
    }

    // Throws std::out_of_range for an index the array does not have: no control stands there.
    T& operator()(int index) { return items_.at(Offset(index)); }
    const T& operator()(int index) const { return items_.at(Offset(index)); }
    int LBound() const { return first_; }
    int UBound() const { return first_ + static_cast<int>(items_.size()) - 1; }

  private:
    std::size_t Offset(int index) const {
        if (index < first_) {
            throw std::out_of_range("control array index below its lower bound");
        }
        return static_cast<std::size_t>(index - first_);
    }

    int first_;
    std::deque<T> items_;
};

}  // namespace tk
