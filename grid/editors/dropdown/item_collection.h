#pragma once

#include "grid/editors/dropdown/notifying_value.h"
#include "platform/core/events.h"

#include <algorithm>
#include <memory>
#include <vector>

class TComponent;

// An item of a collection. Its settings tell the collection through OnItemChange, which the
// collection sets as the item joins it.
class TCollectionItem {
public:
    virtual ~TCollectionItem() = default;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TNotifyEvent OnItemChange;

protected:
    TCollectionItem() = default;
    void Changed() { OnItemChange(nullptr); }
};

// A collection of items owned by it: a change of an item's setting, an added, inserted or
// deleted item, a cleared or assigned collection each fire OnChange once (through Update).
// Items are made by NewItem, so a descendant collection can make items of its own kind.
template <typename Item>
class TItemCollection {
public:
    explicit TItemCollection(TComponent* AOwner = nullptr) : owner_(AOwner) {}
    virtual ~TItemCollection() = default;
    TItemCollection(const TItemCollection&) = delete;
    TItemCollection& operator=(const TItemCollection& Source) {
        Assign(Source);
        return *this;
    }

    TComponent* GetOwner() const { return owner_; }
    int Count() const { return static_cast<int>(items_.size()); }
    Item& Add() { return Insert(Count()); }
    // A new item at Index, clamped to 0 .. Count.
    Item& Insert(int Index) {
        std::unique_ptr<Item> item = NewItem();
        Item& added = *item;
        added.OnItemChange = [this](TObject*) { Changed(); };
        items_.insert(items_.begin() + std::clamp(Index, 0, Count()), std::move(item));
        Changed();
        return added;
    }
    Item& Items(int Index) { return *items_.at(static_cast<size_t>(Index)); }
    const Item& Items(int Index) const { return *items_.at(static_cast<size_t>(Index)); }
    void Delete(int Index) {
        if (Index < 0 || Index >= Count()) return;
        items_.erase(items_.begin() + Index);
        Changed();
    }
    void Clear() {
        if (items_.empty()) return;
        items_.clear();
        Changed();
    }
    // Copies of Source's items, each through its Assign; one change notice.
    void Assign(const TItemCollection& Source) {
        if (&Source == this) return;
        ++updating_;
        items_.clear();
        for (const auto& item : Source.items_) Add().Assign(*item);
        --updating_;
        Changed();
    }

    // Container access for loops and look-ups.
    Item& operator[](size_t Index) { return *items_[Index]; }
    const Item& operator[](size_t Index) const { return *items_[Index]; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { Clear(); }

    template <typename Base, typename Ref>
    class Iterator {
    public:
        explicit Iterator(Base At) : at_(At) {}
        Ref operator*() const { return **at_; }
        auto operator->() const { return &**at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& Other) const { return at_ == Other.at_; }

    private:
        Base at_;
    };
    using iterator = Iterator<typename std::vector<std::unique_ptr<Item>>::iterator, Item&>;
    using const_iterator = Iterator<typename std::vector<std::unique_ptr<Item>>::const_iterator, const Item&>;
    iterator begin() { return iterator(items_.begin()); }
    iterator end() { return iterator(items_.end()); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

    TNotifyEvent OnChange;

protected:
    virtual std::unique_ptr<Item> NewItem() const { return std::make_unique<Item>(); }
    // Where every change ends; it tells OnChange.
    virtual void Update() { OnChange(nullptr); }

private:
    void Changed() {
        if (updating_ == 0) Update();
    }

    TComponent* owner_;
    std::vector<std::unique_ptr<Item>> items_;
    int updating_ = 0;
};
