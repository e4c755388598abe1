// The texts' language for one test, Japanese again after it.
#pragma once

#include "texts/Language.h"

namespace kz::testing {

class InLanguage {
  public:
    explicit InLanguage(Language language) { SetLanguage(language); }
    ~InLanguage() { SetLanguage(Language::Japanese); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

}  // namespace kz::testing
