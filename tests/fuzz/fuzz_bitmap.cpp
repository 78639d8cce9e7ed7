// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/bitmapdecoder.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const BitmapDecoder::Result result = BitmapDecoder::decode(bytes);
    // Whatever comes back is either a whole 32-bit picture or a reason, never both or neither.
    if (result.image.isNull() == result.error.isEmpty())
        __builtin_trap();
    if (!result.image.isNull() && result.image.depth() != 32)
        __builtin_trap();
    return 0;
}
