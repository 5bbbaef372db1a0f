#pragma once
// The selection of a manager that was cancelled. Its host asks then whether the changes
// are to be thrown away and, on "Nein", opens the manager again on the same arguments:
// the person comes back to what was selected, not to what the arguments named when the
// manager first opened. Other arguments than last time name the selection themselves.
//
// A manager keeps one of these as its module state (a type of its own derived from it),
// with the N numbers of its selection.
#include <array>
#include <optional>

template <int N>
struct LEFT_SELECTION {
    using Numbers = std::array<int, N>;

    // At opening, with the selection the arguments give: the selection left when the
    // manager was last cancelled on the same arguments giving the same selection, else
    // none. What was kept is used once.
    std::optional<Numbers> Take(const void* args, const Numbers& given) {
        std::optional<Numbers> back;
        if (args && args_ == args && opened_ == given) back = left_;
        *this = LEFT_SELECTION{};
        return back;
    }
    // At a cancel: the arguments, the selection they gave at the opening and the one left.
    void Keep(const void* args, const Numbers& given, const Numbers& left) {
        if (!args) return;
        args_ = args;
        opened_ = given;
        left_ = left;
    }

private:
    const void* args_ = nullptr;
    Numbers opened_ = {};
    Numbers left_ = {};
};
