#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/data/driver.h"

namespace kevo {

// Fills `row` from the cells at `position` of `reply`, and moves on to the next row.
void ReadRow(const Table& table, const Reply& reply, std::size_t& position, Record& row);

// The rows that a statement selected, as they were at that moment: the loop over them may write to
// the same table. They are kept packed and unpacked one at a time. A failed statement gives none.
//
// A loop over them ends early once the connection to the database is lost: nothing that it went on
// to do could reach the database, and each of its failures would only bury the one that said why.
template <typename Row>
class [[nodiscard]] Selection {
 public:
  class Iterator {
   public:
    Iterator(const Reply& reply, const Driver* source)
        : reply_(reply), source_(source), left_(reply.rows()) {
      Load();
    }

    Row& operator*() { return row_; }
    void operator++() {
      --left_;
      Load();
    }
    bool operator==(std::default_sentinel_t) const {
      return left_ == 0 || (source_ != nullptr && source_->lost());
    }

   private:
    void Load() {
      if (left_ > 0) ReadRow(Row::table(), reply_, position_, row_);
    }

    const Reply& reply_;
    const Driver* source_;
    std::size_t left_;
    std::size_t position_ = 0;
    Row row_;
  };

  // `source` is the driver that selected the rows, if the loop is to end when it is lost.
  Selection(Status status, Reply reply, const Driver* source = nullptr)
      : status_(std::move(status)), reply_(std::move(reply)), source_(source) {}

  const Status& status() const { return status_; }
  bool failed() const { return status_.failed(); }
  std::size_t size() const { return reply_.rows(); }
  bool empty() const { return size() == 0; }

  Iterator begin() const { return Iterator(reply_, source_); }
  std::default_sentinel_t end() const { return {}; }

  Result<Row> First() const {
    if (empty()) return failed() ? status_ : Status::NotFound();
    return std::move(*begin());
  }

  std::vector<Row> ToVector() const {
    std::vector<Row> rows;
    rows.reserve(size());
    for (const Row& row : *this) rows.push_back(row);
    return rows;
  }

 private:
  Status status_;
  Reply reply_;
  const Driver* source_;
};

}  // namespace kevo
