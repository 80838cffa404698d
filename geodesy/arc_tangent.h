#pragma once
// Arc tangent in 80-bit precision for the per-point routines, in about a third of the time
// of fpatan (some 75 ns on the machines measured): the ratio r of the shorter to the longer
// side is taken to the nearest k/64, whose arc tangent (or its complement to pi/2) comes
// from a table in two parts, and the rest is the arc tangent of
// t = (r - k/64) / (1 + r k/64), |t| <= 1/128, by its Taylor series.
// Measured against 60-digit values on 200000 random vectors: absolute error within 5.5e-20
// (half a unit of the last bit of 1); relative error within 0.67 of a unit of the last bit
// above 0.05 rad and within 1.25 for smaller angles (the rounding of t itself).
// The fast path takes x > 0 with x and |y| below 2^16000; every other case (x <= 0, huge
// values, infinities, NaNs) goes to x87::Atan2 and thus behaves exactly like fpatan.
#include <cmath>
#include <cstdint>

#include "geodesy/x87_math.h"

namespace geodesy::x87 {

namespace arc_tangent_detail {

struct Entry {
    long double atanHi, atanLo;      // arctan(k/64) = atanHi + atanLo
    long double complementHi, complementLo;  // pi/2 - arctan(k/64), likewise
};

// Generated with mpmath at 300 bits; each part the nearest 64-bit-mantissa value.
inline constexpr Entry kTable[65] = {
    {0.0L, 0.0L,  // 0/64
     0xc.90fdaa22168c235p-3L, -0xe.ce675d1fc8f8cbbp-69L},
    {0xf.ffaaadddb94d5bcp-10L, -0xc.39d4dff5044fdbfp-77L,  // 1/64
     0xc.70fe54c65b19889p-3L, 0x9.9ee93be01605c21p-68L},
    {0xf.feaaddd4bb12542p-9L, 0xe.f3aeedbb518c427p-74L,  // 2/64
     0xc.5102feaac39fda0p-3L, -0x8.a3026a46d1c296ep-68L},
    {0xb.fdc0c2186d14fcfp-8L, 0x8.838435877d5bb1cp-74L,  // 3/64
     0xc.310fa41153237b6p-3L, 0x9.76be4099fd8e2b6p-68L},
    {0xf.faaddb967ef4e37p-8L, -0xd.361b48fc747cabbp-74L,  // 4/64
     0xc.11283b4562947c3p-3L, 0xe.6d25f4a06aac66ap-71L},
    {0x9.facf873e2aceb59p-7L, -0xc.c75e881ee326413p-72L,  // 5/64
     0xb.f150b1ae33df37fp-3L, 0xe.ca8473e4136bfc7p-69L},
    {0xb.f70c13017887461p-7L, -0xd.953030f660f9313p-72L,  // 6/64
     0xb.d18ce8f1ff03aefp-3L, -0x8.8de0ab807e6cd2cp-68L},
    {0xd.f1cf5f3783e1befp-7L, 0xe.3ca681661cbb3ddp-72L,  // 7/64
     0xb.b1e0b42e9e4e076p-3L, -0xc.95fc2d4c8c90337p-69L},
    {0xf.eadd4d5617b6e33p-7L, -0xd.da19d8305ddc422p-73L,  // 8/64
     0xb.924fd54cb510b52p-3L, -0xc.f862dfce618d83dp-68L},
    {0x8.f0fd7d821b93726p-6L, -0x8.5914dacf8bea0ccp-71L,  // 9/64
     0xb.72ddfa71d319b50p-3L, 0xd.1f7766506806ddfp-71L},
    {0x9.eb77746331362c3p-6L, 0x8.ec33a4a06c1fd0bp-71L,  // 10/64
     0xb.538ebb95b0655dcp-3L, 0xb.7b45dcdc0dffa01p-68L},
    {0xa.e4c08f1f6134efbp-6L, -0x9.5658021e7a42cd8p-71L,  // 11/64
     0xb.3465983e2a65855p-3L, 0xd.c39751b3eacbf3dp-68L},
    {0xb.dcbda5e72d81134p-6L, 0xf.6169f103938e90fp-71L,  // 12/64
     0xb.1565f56530dc00ep-3L, 0xd.593e269f5223901p-69L},
    {0xc.d35474b643130e8p-6L, -0x9.fe184bcb722298bp-71L,  // 13/64
     0xa.f6931b8b4e29c18p-3L, -0xc.4ee14a2cec70259p-69L},
    {0xd.c86ba9493051023p-6L, -0x9.de5a3e34aad0fd8p-74L,  // 14/64
     0xa.d7f034f8f082030p-3L, 0xc.c045ba68ee2ede2p-68L},
    {0xe.bbeaef902b9b38dp-6L, -0xd.cbab2e9a0850e31p-71L,  // 15/64
     0xa.b9804c301118bc3p-3L, 0xc.a4836e86b91b6d1p-69L},
    {0xf.adbafc96406eb15p-6L, 0xd.b8f3debef442fcbp-71L,  // 16/64
     0xa.9b464a8f4e7e4d2p-3L, 0xb.86b75660f3ecea4p-70L},
    {0x8.4ee2cbec31b12c6p-5L, -0xd.c6379a3cd50b175p-71L,  // 17/64
     0xa.7d44f7270a1fd83p-3L, 0xa.519344b7b624fd1p-68L},
    {0x8.c5fad185f8bc131p-5L, -0xd.6e2dd3901df59ccp-71L,  // 18/64
     0xa.5f7ef5c0985d1e9p-3L, -0xd.b96df41de0bdb24p-68L},
    {0x9.3c1b902bf7a2df1p-5L, 0xc.8b2480dfc288f49p-74L,  // 19/64
     0xa.41f6c61718a36b9p-3L, -0xf.99604093638689bp-68L},
    {0x9.b13b9b83f5e5e6ap-5L, -0xe.9512d9cb6143360p-71L,  // 20/64
     0xa.24aec3411912a9ap-3L, 0xa.6b6eaca987ac00ep-68L},
    {0xa.25521b615784d45p-5L, 0x8.6f0ea931171b3c7p-70L,  // 21/64
     0xa.07a92349c0aaee3p-3L, 0xe.7d08a723d5bccb1p-68L},
    {0xa.9856cca8e6a4edbp-5L, -0xc.c901108104c2e7ep-70L,  // 22/64
     0x9.eae7f6f7dce2e7ep-3L, 0xf.2c32564172d1507p-70L},
    {0xb.0a420184e7f0cb2p-5L, -0x9.5c55c47bfebe07bp-70L,  // 23/64
     0x9.ce6d29c0dc8ff08p-3L, 0xa.efe1c28f1b331c1p-68L},
    {0xb.7b0ca0f26f78474p-5L, -0xe.ab9bdba460376fap-70L,  // 24/64
     0x9.b23a81e57aae118p-3L, -0xe.f132de9b31ba27dp-70L},
    {0xb.eab025b1d9fbad4p-5L, -0xd.de8f536d97ddfb4p-70L,  // 25/64
     0x9.9651a0b5a00d380p-3L, -0xf.be3f66d1fa139c3p-70L},
    {0xc.59269ca50d92b6ep-5L, -0xb.d1722dc15ebae44p-70L,  // 26/64
     0x9.7ab402f8d327759p-3L, 0xb.8d28dce07332533p-68L},
    {0xc.c66aa2a6b58c33dp-5L, -0x9.b3b817ac49920f2p-71L,  // 27/64
     0x9.5f6301786929166p-3L, -0xe.30bcab9a5b4a23fp-68L},
    {0xd.327761e611fe5b6p-5L, 0x8.4f92bd2003ce26dp-70L,  // 28/64
     0x9.445fd1a8920c8c7p-3L, 0xd.09cf4450352020ep-69L},
    {0xd.9d488ed32e3635cp-5L, 0xc.3d8e5282018d175p-71L,  // 29/64
     0x9.29ab866d4afe95ep-3L, -0x8.eee578e024ae08cp-68L},
    {0xe.06da64a764f7c68p-5L, -0xe.73849a619cd1ff1p-71L,  // 30/64
     0x9.0f4710f83d4e31bp-3L, -0xb.3186368761c44bfp-69L},
    {0xe.6f29a19609a84bap-5L, 0xc.16ef9c394db8591p-70L,  // 31/64
     0x8.f53341bc9422106p-3L, 0xb.2620d4c3902b07cp-69L},
    {0xe.d63382b0dda7b45p-5L, 0xd.fc88bd978751a07p-70L,  // 32/64
     0x8.db70c975df22363p-3L, 0xd.19aa220a39af321p-68L},
    {0xf.3bf5bf8bad1a21dp-5L, -0xb.08f9032f2a4180cp-70L,  // 33/64
     0x8.c2003a3f2b459aep-3L, -0xc.a4f56dc419ec05bp-68L},
    {0xf.a06e85aa0a0be5cp-5L, 0xc.da478fabb91d984p-70L,  // 34/64
     0x8.a8e208b7940929ep-3L, -0xa.9dc5927ad2c3cbfp-68L},
    {0x8.01ce39e0d205c9ap-4L, -0xb.252727564d8f4d3p-69L,  // 35/64
     0x8.90168d31ad893e8p-3L, -0xe.a500d725eda5fa1p-71L},
    {0x8.32bf4a6d9867e2ap-4L, 0x9.6d41396c34a2b82p-69L,  // 36/64
     0x8.779e04eb4a58320p-3L, -0xc.1dd44b45fecdc1fp-68L},
    {0x8.630a2dada1ed066p-4L, -0xb.05ec4abfb0d720ap-70L,  // 37/64
     0x8.5f78934b4595a02p-3L, -0x9.4b7137bff08d3b7p-69L},
    {0x8.92aecdfde9547b5p-4L, 0x9.4478fc472b4afb9p-72L,  // 38/64
     0x8.47a6432321e1e5ap-3L, 0x8.0484c1aba8ceea7p-68L},
    {0x8.c1ad445f3e09b8cp-4L, 0x8.73b0030c040b242p-69L,  // 39/64
     0x8.302707f2778746fp-3L, -0xb.a10bb015e681f7fp-68L},
    {0x8.f005d5ef7f59f9bp-4L, 0xb.906bc2ccb886e8fp-69L,  // 40/64
     0x8.18fabf2a56df267p-3L, 0xb.4259c026fd0096bp-70L},
    {0x9.1db8f1664f350e2p-4L, 0x8.727ce08937010ffp-71L,  // 41/64
     0x8.0221316eeef19c4p-3L, -0x8.75834aa10b5c87ep-68L},
    {0x9.4ac72c9847186f6p-4L, 0xc.6279c9fbc5197c8p-71L,  // 42/64
     0xf.d73427abe5ffd73p-4L, 0xe.18fa306145c0d53p-69L},
    {0x9.7731420365e538cp-4L, -0xa.85803cc1ca2929bp-69L,  // 43/64
     0xf.aaca1240c7330dep-4L, -0x8.91ce40bbfd9f441p-70L},
    {0x9.a2f80e671bdda20p-4L, 0x8.44df1c4409fe77ap-69L,  // 44/64
     0xf.7f0345dd113aa49p-4L, 0x8.ecb9869c2d08bcbp-69L},
    {0x9.ce1c8e6a0b8cdbap-4L, -0x8.663b17e8b30ee3ap-72L,  // 45/64
     0xf.53dec5da218b6b0p-4L, -0xd.c19ffa22b296ef4p-69L},
    {0x9.f89fdc4f4b7a1edp-4L, -0xe.96db3761f1fc40cp-73L,  // 46/64
     0xf.295b77f4e19e27dp-4L, -0xd.e4f9a9a9a9d907bp-69L},
    {0xa.22832dbcadaae09p-4L, -0xd.a02c7ef390a1e34p-69L,  // 47/64
     0xe.ff7826877f6d661p-4L, -0x9.71d6f161c2b7438p-72L},
    {0xa.4bc7d1934f70924p-4L, 0xc.d43f9522bed64f7p-71L,  // 48/64
     0xe.d63382b0dda7b45p-4L, 0xd.fc88bd978751a07p-69L},
    {0xa.746f2ddb7602294p-4L, 0xc.f6facde5ae9c032p-69L,  // 49/64
     0xe.ad8c2668b7161d5p-4L, 0x8.753ba9f510d6625p-70L},
    {0xa.9c7abdc4830f5c9p-4L, -0xd.d2af694830d9814p-69L,  // 50/64
     0xe.8580967faa08ea1p-4L, -0xf.bb7f3d7981f4a75p-73L},
    {0xa.c3ec0fb997dd6a2p-4L, -0xb.93b18b52a0ae218p-69L,  // 51/64
     0xe.5e0f448a953adc8p-4L, -0xc.ead74734a12aa8ep-71L},
    {0xa.eac4c38b4d8c080p-4L, 0xa.392f179f2903850p-71L,  // 52/64
     0xe.373690b8df8c3e9p-4L, 0xe.a34cdcf86cc6531p-69L},
    {0xb.110688aebdc6f6ap-4L, 0x8.7acaf1173ed4f6ap-69L,  // 53/64
     0xe.10f4cb956f514ffp-4L, 0x8.b6cdb1c8f8323dbp-69L},
    {0xb.36b31c91f043691p-4L, 0xb.20282e888c5f274p-69L,  // 54/64
     0xd.eb4837b23cd4dd8p-4L, 0xc.22e0e8af55501a2p-70L},
    {0xb.5bcc49059ecc4b0p-4L, -0xe.186231438df0551p-73L,  // 55/64
     0xd.c62f0b3e8e4bfbap-4L, -0xd.ece13a0b9019c66p-69L},
    {0xb.8053e2bc2319e74p-4L, -0xd.3496ab7bd6eef0bp-70L,  // 56/64
     0xd.a1a7718809fe5f6p-4L, -0x8.341c0761dd81536p-69L},
    {0xb.a44bc7dd470782fp-4L, 0xc.a9859621285c70cp-69L,  // 57/64
     0xd.7daf8c66e610c3ap-4L, 0x9.1026197e1d55871p-70L},
    {0xb.c7b5deae98af281p-4L, -0xa.fbb3fe45fc135c0p-70L,  // 58/64
     0xd.5a45759594691e9p-4L, -0x9.508d5dfccaef1dcp-69L},
    {0xb.ea94144fd049aacp-4L, 0x8.21e2f3aa94173e8p-71L,  // 59/64
     0xd.37673ff45cce9bdp-4L, 0xf.291fe5f5920164bp-69L},
    {0xc.0ce85b8ac526641p-4L, -0xe.c453a7722da0bb6p-69L,  // 60/64
     0xd.1512f8b967f1e29p-4L, -0xa.13b5ad9b5810507p-77L},
    {0xc.2eb4abb661628b6p-4L, -0x9.918037473c88c0ap-69L,  // 61/64
     0xc.f346a88dcbb5bb4p-4L, -0xa.79ce4bb118e0162p-70L},
    {0xc.4ffaffabf8fbd55p-4L, -0xe.69785de86c3fbbdp-69L,  // 62/64
     0xc.d2005498341c715p-4L, -0xc.9ddfe6eb9721fbfp-74L},
    {0xc.70bd54ce602ee14p-4L, -0xc.1558217b06a0e40p-71L,  // 63/64
     0xc.b13dff75cce9656p-4L, -0xb.c91154c1075092bp-69L},
    {0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc8f8cbbp-70L,  // 64/64
     0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc8f8cbbp-70L},
};

// Taylor coefficients of arctan t - t = t^3 (-1/3 + t^2 (1/5 + t^2 (-1/7 + ...)))).
inline constexpr long double kMinusThird = -0.333333333333333333333333333333333333L;
inline constexpr long double kFifth = 0.2L;
inline constexpr long double kMinusSeventh = -0.142857142857142857142857142857142857L;
inline constexpr long double kNinth = 0.111111111111111111111111111111111111L;
inline constexpr long double kMinusEleventh = -0.0909090909090909090909090909090909091L;

// r rounded to an integer in the current rounding mode (to nearest in this program), with
// no change of the x87 control word as a C++ conversion would make.
inline std::int64_t RoundToInteger(long double r) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    std::int64_t k;
    asm("fistpll %0" : "=m"(k) : "t"(r) : "st");
    return k;
#else
    return std::llrint(r);
#endif
}

}  // namespace arc_tangent_detail

// The angle of the vector (x, y) from the positive x axis, -pi..pi, as atan2.
inline long double ArcTangent2(long double y, long double x) {
    namespace d = arc_tangent_detail;
    constexpr long double kLargest = 0x1p16000L;  // the split below multiplies by 129
    const long double ay = std::fabs(y);
    if (!(x > 0.0L && x < kLargest && ay < kLargest)) return Atan2(y, x);
    // r = tangent of the angle or of its complement, 0..1, only picks the entry k; t is
    // formed from y and x themselves with an exact numerator: the long side is split into
    // 57 and 7 bits (Veltkamp), so that both products with c = k/64 are exact, and the
    // short side minus the larger product cancels exactly (it lies within a factor two).
    const bool steep = ay > x;
    const long double shortSide = steep ? x : ay;
    const long double longSide = steep ? ay : x;
    const std::int64_t k = d::RoundToInteger(shortSide / longSide * 64.0L);
    const long double c = static_cast<long double>(k) * 0.015625L;
    const long double spread = longSide * 129.0L;  // 2^7 + 1
    const long double longHigh = spread - (spread - longSide);
    const long double longLow = longSide - longHigh;
    const long double t =
        ((shortSide - c * longHigh) - c * longLow) / (longSide + c * shortSide);
    const long double z = t * t;
    const long double correction =
        t * z *
        (d::kMinusThird +
         z * (d::kFifth + z * (d::kMinusSeventh + z * (d::kNinth + z * d::kMinusEleventh))));
    const d::Entry& entry = d::kTable[k];
    const long double angle = steep ? entry.complementHi + (entry.complementLo - correction - t)
                                    : entry.atanHi + (entry.atanLo + correction + t);
    return std::signbit(y) ? -angle : angle;
}

}  // namespace geodesy::x87
