// The remainder taken without a division equals the true one for every draw.
#include <gtest/gtest.h>

#include <cstdint>

#include "evolution/Parameter.h"
#include "platform/DrawModulo.h"

TEST(DrawModuloTest, EqualsTheRemainderForEveryDrawAndEveryDivisorTheEngineUses) {
    struct CForm {
        const char* m_Name;
        int (CDrawModulo::*m_Remainder)(int) const;
    };
    const CForm forms[] = {
        {"64-bit product", &CDrawModulo::operator()},
        {"32-bit products", &CDrawModulo::InLanes},
    };
    for (const CForm& form : forms) {
        // Population, parents, genome length and states all lie in 1 ... 9999.
        for (std::uint32_t divisor = 1; divisor <= MAX_COUNT_VALUE; ++divisor) {
            const CDrawModulo modulo(divisor);
            std::uint32_t remainder = 0;
            int wrong = 0;
            for (int draw = 0; draw <= 0x7FFF; ++draw) {
                wrong += (modulo.*form.m_Remainder)(draw) != static_cast<int>(remainder);
                remainder = remainder + 1 == divisor ? 0 : remainder + 1;
            }
            ASSERT_EQ(wrong, 0) << form.m_Name << ", divisor " << divisor;
        }
    }
}
