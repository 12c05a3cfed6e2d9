#pragma once

#include <numeric>

#include "platform/widgets/label.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {

/// The smallest real list: numbers in labels.
class NumberCell : public ScrollItemBehaviour {
public:
    void SetDisp(int number) { GetComponent<Label>()->SetText(number); }
};

class NumberList : public UISimpleScrollBase<NumberCell, int> {
public:
    /// From 0.
    void CountTo(int count) {
        List<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        ClearAndCreate(std::move(numbers));
    }
};

} // namespace kelm
