#pragma once

#include <string_view>

// RSA keys made for the signing tests only (never the demo merchant's), as Base64 of their DER
// encodings on one line, made with
//   openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 |
//     openssl pkcs8 -topk8 -nocrypt -outform DER | base64 -w0
// (4096 bits for the long key), the public half with
//   printf '%s' "$KEY" | base64 -d > key.der
//   openssl pkey -inform DER -in key.der -out key.pem
//   openssl pkey -in key.pem -pubout -out pub.pem
// and the text between the PEM lines of pub.pem joined.
namespace signingtest {

// clang-format off
inline constexpr std::string_view kTestPrivateKey =
    "MIICloHSHZBCHsxvadrO8m3FYHASJEQDKvTdsgXyGdGAVnPJHCDUW1mSyhR0VcseZ4bxfU3+MQVVqGycevVWZsOz"
    "k0wl6NLjH56EIzzv+HNKNyBUwWkFy7DClU2IsqA6uxnAC0EVHCidr2ReMI0uMq8I5p0+FqaGQwJ+QcFHQZkYU0wb"
    "Vq0JFLSv055pSQMbQzVGC4rmxJru7KaOJZ/mhQV6qvThAgMBAAECgYEAx8SSknllVavcaujk/m7vsC5RNCEcV+cX"
    "Pr26tzXKYi2dDehJ8Ori7rt+XVlhxEGcs635VY8yuG5cIazf4qVbWnbT07YEZYOkPivjkbvqRRY0UlATfORQZDCe"
    "G7X3lIxby7y67vit3L1CPzztl3I2sz+Wc3iNluDu7NkV3mGvot0CQQDvMMWku3GBfjC/Y3mWEzVVw+rHp0xkJGBX"
    "9QcoIDUzfZL7+mUPs+UXK3ywk38u0MJrMgQ/Vn7HhXgLx5tCWPNLAkEA37aDRA7wLTottS/+mtn5Vddjev/C52I1"
    "ah4NeQVCBoue8HgqfbPTMB9UXl0/OnkDNL0zg8WV0iLJYzpi7zRxAwJBALcIVVW3ciYrUFZEYrgqvreAklpxdQ10"
    "oJzuDanw64UZZK6Zb1hSys2uI15joAFNEllBDusA30cCpVguSGq+8n0CQGxq1kjYeHtis54YqWpAcv6wCM0mQD3E"
    "saBA+kSJUMs9RQTDJ8yNpq6usEOfKzJaTTx06Q9WZVpWc4T8WdAVeSMCQBTStL43CoFZ3pE9un9kZU+QU/HNxEPM"
    "xORKXQ/Zo8VYj4JLVnlv+tan6gMEvNnBbilUwJzsub2uxfMkKcfy1ik=";

// Holds only the joined Base64 body, without the PEM header or footer lines and without line
// breaks, so any PEM form has to be rebuilt around it.
inline constexpr std::string_view kTestPublicKey =
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDRBgN8jnIA9hbG4QPHI5ROvlQyk3FL5HLwUk4kc5NMJejS4x+e"
    "hCM87/hzSjcgVMFpBcuwwpVNiLKgOrsZwAtBFRwona9kXjCNLjKvCOadPhamhkMCfkHBR0GZGFNMG1atCRS0r9Oe"
    "aUkDG0M1RguK5sSa7uymjiWf5oUFeqr04QIDAQAB";

// Same encoding as kTestPrivateKey but for the larger key size; as a string_view, its size()
// counts only the Base64 characters, with no terminating null.
inline constexpr std::string_view kLongTestPrivateKey =
    "MIIJCyVBSKKYSpbjakpI4t2LYZZRCOOUJRdpiejhIwLCNcCINAEvK/KogLYJjUao9ai/UlPhIS9eMprFt0V2LUfS"
    "J1gWrqs3pTjtMuJXmpkfwOwkMqIDZGJpwxX8KN8mjSAQQUBZhK4vipfFUYPHcZoyNWVhox1DwURAp3UHKOlGhhWy"
    "0jt9EHwMvT3GL8Nxywfym3+XisUrqo1i/Ra1hfPlXBdQkHrB+C5eefY6XkL6B52ydSj/ZczYfd9nWxYNBqSAo4TZ"
    "c25fx5zRNDh21jjAEMr3oaokWH8KiqZIjuu3YyvaIxBjwIycrP2S7T227cnmAmE+iHRGgNX8dFDFzHdyqXcDfv8e"
    "dykCw8pPcHtb/n5A1hJklMDWyFS66cr9QhHKFFC/+nVcISd+L8iWoT1GqT83i9eoX9Qdg8sYBngLGfhxLjWYi1IF"
    "DX74Td/Ja0fQ8yAtTispVyguCiIKsH/NaTQnHK6XeAYLVXLeDRX6LSKYOVID5q9jHu/kERUG35iMPohfXiFNyiYc"
    "BGfiWiAsrjBhB2YNoepiLfhjPyxqpc43FHP03VzEFzMpiKWBGl12la6hxCee6W/Pr+E0WdzcengtptVjzSe0ifkR"
    "XnD4fNCHsFeNZVURqDUf6SJ8io5cb2EV6i/YhPIFe1Sxs4Y1rSwnc8KFgIXZ7qJZ054OqJqOKKwGCcDnnyUKpYu1"
    "AE+X3LcD5hGisxylazIMfohlygf6jwIDAQABAoICAAGuRDro8PwPM/muPaAd3sZ3pRLgRXcT0KGGN353ETQbGn7u"
    "I7itGyPFVIHJ0aBiO070HL4wzZhF3zAVA0AVGeYkUroUSnd33GLFN70P5n1FYyXCjIJh/VEF9QkhiLlUr439aG6J"
    "MT2oPelvEhMordqO1m2feEKC+MLm2yAYvgMie4ZA/VYeMaSMQHMDOuS9nRmo540b31w1tmeG7nZu331qUKIuIden"
    "fXqthhxarVUsZKV4lDbKdGVUuXVsSUMSvvhwqAxm4wiXM1eAQ8pusHm2QgZi/nA1wojAfFII0aYfh6LIfgXQVzhg"
    "+1k/hQLk8IW4KYyLocK0PKsrBlgizUujLULdACcNEugoG0m9XjaEmIqK67nmcuqe5rk0RX7xxuzlTA7GlXISy+OR"
    "V0bNFAj7us6oK3QGs8MSZILPqaZ/km5khfPA9SgoR3WGXLv2HodkZGrpTIn4cGS+zaYx/D7Bi6aHwHZw38WwnXwv"
    "Pns3+pPdrehJH0Yml7G8sPdKrhsA0qqglANMlS/FkN5OEdmMa+nzk4vhwD6gK6QzNCFnNan22RaxRpPNydCuIlRi"
    "lyiLRnjstUcKs4f0rlPbtDdJfZEbcUvYqJu9JqGIkmL6Dp2sihKSkAWYl537FFNnrecsxYbCOpfkPytKO7U6myb1"
    "qQmTFskshqH14DAqsjTdAoIBAQDkpaPcWqylF5BoJrsfGm5fqIDIwnGNoqn5owRqhYE7G2GKLEacS58EaJVkl47R"
    "0P/C2YQmxX4jU5WeW3GQvHViRPNkcPqaVIbqotcoSLIZyJg7ZneA/07TfpJliqTxe5cEhatJUOBno7bvEnWJvKfT"
    "vJ2Zs1rLrz+Muyioco4SvvdUUxGKLzZZrUJ/AtuoRJHaelPlA8XUUXn6YKY5wCxJNc7A3d+gJ/TdtCLb2FKFEbZ3"
    "CGQ9CSCJqu5CAtBlxv+tkuq2wh0tmHvjzH9pceTf5hpN+cbxqSItMglVBSLeXCrkvWErOhP5VnS5AL296DM8cgaI"
    "mNgqzDPz1KamjTIFAoIBAQDCECgmlM3TN+FbwQFOJAauegaSuyKGch7D+3RB/9d341wtRr8w3BJ+DOkBt0Asp5Mn"
    "GRfN2T4J8C9RjgUqqS2CcoR49QeAitt9pPcupDEb6kwUGQ/8bIv7+xa9KxwEkGldrIXxBkz/+oa0f//C5lgin6F6"
    "Gz9doQxi8ggHJUjfTmVLIn3h9OSkmj3moIxzSzKmBCeSa9qbQjuD1X3RZ2VVIwl2NkcrxczL0WRAfLtYK819s4VD"
    "nOQwtYdZjSR/MvcisG1MUASFJJXIU1F5ibL9kTKJdawCkzyjt7lQPM1gvxi1JY1mR/glozWkkIdpyFfjbl6u5srp"
    "D6UtYvYr/XqDAoIBAQDdZbKUNUzFE1smLpK0XGCRydTiEL3pmp+h9QLarmljNXEuXQ8GWocgurAl1kdZzVlKcFrx"
    "O/yW8mGHFB6UOpgjToarNGbEt6JoYsOZ40Jpiv41TlPbGdxXGFFjd2ud1MF3hINGG8UfNbx2JFahx4ZulU25vZzm"
    "a8xKVhPZgAsoBbfx8/mg53RmQ0mHONo/Rh5BAoBn2k5d94L4OUvb0cRQI4UO5giayPXnE31JiV7mMS+QdRSysTrL"
    "czL/wj/OvXFnvkH+M1oTg3o7KxIYpUssrl+8L2c/KznHr5Kvu6h2zaJPGT2UoMkkf13IofoYgFXUasj+zZlLX63S"
    "pY+06DWNAoIBAAS3kdJGQa6FqDOrwFVe6M6q5qgAZnlwIrFO1meYSWt/mkj7dEBCySxJMgy5oJS1Sg1kPcDiK/Df"
    "5raLxjJgRFvsXq31/sWwGl+2d8+pbAwqqMjARzQyi0CHvOjCOH8f53/AZs0SAyMhus5+YgAhyzikOq+WI/cpp/xr"
    "t6g8zsWmyS2HXBn28uvRV/nYIzHWPRft9+xGNN0bQgkVUmaZpcvo+xzlettkhnLZ1x7+KSuefPM2PuIC2UUZ1H1n"
    "weBZo8ozEaUOON3nosBozg0vPKuPMPRIaPLzE0FDgPyjTbaxTm9wxzwaObzod7BVVwVKOmCr2R9VOs9pcvFke2lc"
    "UvMCggEAdKzG9vkgZgs3CffBDOfzNMylLyCrik0MEfhtTtpU6SRWnyRiyDZd0ZnolVzjeDnQf3cesBQvo/JiNrXG"
    "TsnbxPg/IzUwCg/u505WNAN8Jlyzs1g0gFr5ZUiLHA1yQZduZVVp8sLTAKvlwD+h/T5jbr7FdCssMJVNxa+TixNJ"
    "4eyrVGv9KCGWRCq7bGYfsKF8LyFwpqkAJgWHMx7BDR+LotHuK2me/u0Cge0dLGnyIoJzao48pbSfppoKxtryvA4a"
    "zm2fozg4cU+FKHpaEfPlu9WCGKjbsx9L542+3TAXM6pXp6xTjswnjBUnnJJubxzimko5sPOY2PARBGkrwqsgRw==";
// clang-format on

}  // namespace signingtest
