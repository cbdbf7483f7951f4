/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both directions are one
 * routine, Transform, told by a flag which way to run, while CipherFor picks the AES variant from
 * the key's length. No state is kept between calls, and the vector is not put into the output, so
 * a caller must keep it to decrypt later.
 */
#include "engine/serial/bytes/Aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Corvane::Engine::Aes {
namespace {

const EVP_CIPHER* CipherFor(ByteView key)
{
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CipherError("A key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

Bytes Transform(ByteView input, ByteView key, ByteView vector, bool encrypts)
{
    const EVP_CIPHER* cipher = CipherFor(key);
    if (vector.size() != BlockSize)
        throw CipherError("An initialisation vector has {} bytes, not {}", BlockSize, vector.size());
    // OpenSSL counts in int. The block of headroom also keeps body + tail within one.
    if (input.size() > INT_MAX - BlockSize)
        throw CipherError("Too much data for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain data become 32. Decryption never needs more
    // than its input.
    Bytes output(input.size() + BlockSize);
    int body = 0, tail = 0;
    // Each step runs only if the one before it succeeded, starting with the context's allocation.
    // The final step writes behind the `body` bytes already there.
    const bool hasWorked =
        context && EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), encrypts) &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    if (!hasWorked)
        throw CipherError(encrypts ? "The cipher failed" : "The key is wrong, or the ciphertext is damaged");
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes Encrypt(ByteView plain, ByteView key, ByteView vector)
{
    return Transform(plain, key, vector, true);
}

Bytes Decrypt(ByteView ciphertext, ByteView key, ByteView vector)
{
    return Transform(ciphertext, key, vector, false);
}

Bytes RandomVector()
{
    Bytes vector(BlockSize);
    if (RAND_bytes(vector.data(), BlockSize) != 1)
        throw CipherError("The system has no random numbers to give");
    return vector;
}

}  // namespace Corvane::Engine::Aes
