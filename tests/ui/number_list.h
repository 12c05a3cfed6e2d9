#pragma once

#include <numeric>

#include "platform/widgets/label.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {

/// The smallest real list: numbers in labels.
class NumberCell : public ScrollItemBehaviour, public IUISimpleScrollItem<int> {
public:
    void SetDisp(const int& number) override { GetComponent<Label>()->SetText(number); }
    /// The label is all that the cell shows: it has nothing to show anew.
    void UpdateDisp() override {}
};

/// A list of numbers that records what its binding hook hears: (index, item).
template <class Cell>
class RecordingList : public UISimpleScrollBase<Cell, int> {
public:
    using UISimpleScrollBase<Cell, int>::ScrollUI;

    /// From 0.
    void CountTo(int count) {
        List<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        this->ClearAndCreate(std::move(numbers));
    }

    std::vector<std::pair<int, int>> m_bound;

protected:
    void OnInitializedItem(const Ref<Cell>&, int index, const int& item) override {
        m_bound.emplace_back(index, item);
    }
};

class NumberList : public RecordingList<NumberCell> {};

} // namespace kelm
