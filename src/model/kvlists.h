#pragma once

#include "kvstream.h"

#include <memory>
#include <vector>

// The record at `i` of an owning list, or nullptr when `i` is out of range.
template<typename T>
T *itemAt(const std::vector<std::unique_ptr<T>> &list, int i)
{
    return i >= 0 && i < static_cast<int>(list.size()) ? list[size_t(i)].get() : nullptr;
}

// Reads a stored count and that many records into an owning list, replacing
// what it held. The count is checked against the bytes left (each record is at
// least minRecordBytes long) before anything is allocated.
template<typename T, typename Load>
void readOwnedList(TKVReader &reader,
                   std::vector<std::unique_ptr<T>> &list,
                   qint64 minRecordBytes,
                   const char *what,
                   Load load)
{
    list.clear();
    const qint32 count = reader.readCount(minRecordBytes, what);
    list.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        auto item = std::make_unique<T>();
        load(*item);
        list.push_back(std::move(item));
    }
}

// Replaces an owning list with deep copies (each made by the record's Assign)
// of another's records.
template<typename T>
void copyOwnedList(std::vector<std::unique_ptr<T>> &list,
                   const std::vector<std::unique_ptr<T>> &source)
{
    list.clear();
    list.reserve(source.size());
    for (const auto &item : source) {
        auto copy = std::make_unique<T>();
        copy->Assign(*item);
        list.push_back(std::move(copy));
    }
}
