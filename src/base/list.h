#pragma once

#include "base/error.h"

#include <vector>

namespace kelm {

/// A vector that throws where `std::vector` would read outside its items.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    decltype(auto) operator[](size_t index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](size_t index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[this->size() - 1]; }
    decltype(auto) back() const { return (*this)[this->size() - 1]; }

    void pop_back() {
        Checked(0);
        Base::pop_back();
    }

    /// The size as a signed number, for loops and arithmetic.
    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(i64 index) const { return index >= 0 && index < Count(); }
    void RemoveAt(size_t index) { this->erase(this->begin() + Checked(index)); }

private:
    size_t Checked(size_t index) const {
        if (index >= this->size()) detail::ThrowIndex(index, this->size());
        return index;
    }
};

} // namespace kelm
