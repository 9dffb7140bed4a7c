/*
 * Fills the sequence from a hex string: each digit gives four cells, highest bit first, and the
 * bits are then repeated to the last cell with a period one less than four times the digit count.
 */
#include "arecibo.h"

const std::string_view areciboHex =
    "02A8005050122225955552400000000180000D00001A0000540000F8000000061C6188"
    "00321A3186BEFBEF80000010000400000020000FC001F000001861C620200868639AFB"
    "EFBE00000040C01001800083003F0607C00C001008041030101860400C430001980031"
    "0C018604040804101804403008802020808080800600C030047580080800107C002174"
    "B604E4FEE1C1B80283B20507E40A0C083600000000382000751554E00AA00014000F80"
    "007FC00380E00C0060340160CC0661141442244880451000842001004000940079F4F0";

void decodeArecibo(std::string_view hex, Cells& cells) {
    std::size_t j = 0;
    for (char c : hex) {
        // Uppercase only: 'A' (65) gives 65 − 48 = 17, minus 7 = 10.
        int value = static_cast<unsigned char>(c) - 48;
        if (value > 9) value -= 7;
        for (int mask : {8, 4, 2, 1}) {
            // Bits past the last cell are dropped.
            if (j < cells.size()) cells[j] = (value & mask) ? codeOne : codeZero;
            ++j;
        }
    }
    // Two digits give period 7: the eighth bit is overwritten by the repeat.
    const auto period = static_cast<int>(4 * hex.size()) - 1;
    // An empty string gives −1 and leaves the cells as they were.
    if (period <= 0) return;
    // Copying upwards lets every cell i end as message bit i mod period.
    for (int i = period; i <= lastCell; ++i) cells[i] = cells[i - period];
}
