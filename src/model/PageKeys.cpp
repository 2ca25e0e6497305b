#include "model/PageKeys.h"

#include <array>
#include <utility>

EPageKey PageKeyOfName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, EPageKey>, 8> NAMES = {{
        {"ArrowUp", EPageKey::Up},
        {"ArrowDown", EPageKey::Down},
        {"ArrowLeft", EPageKey::Left},
        {"ArrowRight", EPageKey::Right},
        {" ", EPageKey::Space},
        {"Enter", EPageKey::Enter},
        {"PageUp", EPageKey::PageUp},
        {"PageDown", EPageKey::PageDown},
    }};
    for (const auto& [known, key] : NAMES)
        if (known == name)
            return key;
    return EPageKey::Other;
}

CGridStep GridStep(EPageKey key) {
    switch (key) {
    case EPageKey::Up:
        return {-1, 0};
    case EPageKey::Down:
        return {1, 0};
    case EPageKey::Left:
        return {0, -1};
    case EPageKey::Right:
        return {0, 1};
    default:
        return {};
    }
}

bool IsArrow(EPageKey key) {
    const CGridStep step = GridStep(key);
    return step.m_Row != 0 || step.m_Col != 0;
}
