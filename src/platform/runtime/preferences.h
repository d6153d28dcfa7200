#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kevo {

// Where windows remember their settings from one day to the next.
class Preferences {
 public:
  virtual ~Preferences() = default;

  // Empty when the entry is not set.
  virtual std::string Get(const std::string& section, const std::string& name) const = 0;
  virtual void Put(const std::string& section, const std::string& name,
                   const std::string& value) = 0;
};

// Preferences in a file of [section] headings and name=value lines.
class IniFile final : public Preferences {
 public:
  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  std::string Get(const std::string& section, const std::string& name) const override;
  void Put(const std::string& section, const std::string& name, const std::string& value) override;

 private:
  using Sections = std::map<std::string, std::map<std::string, std::string>>;

  Sections Read() const;

  std::filesystem::path path_;
};

}  // namespace kevo
