// List boxes and combo boxes.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace zelmora {

class ChoiceList : public Control {
public:
    static constexpr int kNoItem = -1;

    virtual void AddItem(const std::string& text) = 0;
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;

    // The index of the chosen item, or kNoItem.
    virtual int ListIndex() const = 0;
    std::optional<std::string> ChosenItem() const;

    // Chooses an item and runs the handler before it returns: also if the item was chosen already,
    // and also while the list is disabled.
    void SetListIndex(int index);

    void OnClick(Handler handler) { onClick_ = std::move(handler); }

protected:
    using Control::Control;
    ~ChoiceList() = default;

    void ReportUserChoice() const { RunHandler(onClick_); }

private:
    virtual void Select(int index) = 0;

    Handler onClick_;
};

// The user can move the selection but not clear it, and focus alone selects nothing. Choosing the
// selected item again counts as a choice.
class ListBox final : public ChoiceList {
public:
    enum Order { kAsAdded, kSorted };

    ListBox(Component& container, const char* name, Place place, Order order = kAsAdded);

    void AddItem(const std::string& text) override;
    int Count() const override;
    std::string Item(int index) const override;
    int ListIndex() const override;

private:
    void Select(int index) override;

    Order order_;
};

// Typing adds no item: text equal to an item chooses it, and other text leaves none chosen.
class ComboBox final : public ChoiceList {
public:
    ComboBox(Component& container, const char* name, Place place);

    void AddItem(const std::string& text) override;
    int Count() const override;
    std::string Item(int index) const override;
    int ListIndex() const override;

private:
    void Select(int index) override;
};

}  // namespace zelmora
