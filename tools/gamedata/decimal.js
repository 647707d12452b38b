// Exact decimal rounding of numbers as the genshin-db package writes them, halves up: a value
// such as 0.46125 gives 46.13 in percent, where rounding its binary double would give 46.12.
// Shared by the generators of this folder.
'use strict';

const SCALE_DIGITS = 20;

// Decimal text -> BigInt of value x 10^SCALE_DIGITS, exactly.
function toScaled(text) {
  if (!/^\d+(\.\d+)?$/.test(text)) throw new Error(`unexpected number text ${text}`);
  const [whole, fraction = ''] = text.split('.');
  if (fraction.length > SCALE_DIGITS) throw new Error(`too many decimals in ${text}`);
  return BigInt(whole + fraction.padEnd(SCALE_DIGITS, '0'));
}

// Rounds a scaled value to `digits` decimals, halves up, and writes it without trailing zeros.
function formatRounded(scaled, digits) {
  const unit = 10n ** BigInt(SCALE_DIGITS - digits);
  const rounded = (scaled + unit / 2n) / unit;
  const text = rounded.toString().padStart(digits + 1, '0');
  const whole = text.slice(0, text.length - digits);
  const fraction = text.slice(text.length - digits).replace(/0+$/, '');
  return fraction ? `${whole}.${fraction}` : whole;
}

// The sum of the fractions `texts` in percent, to `digits` decimals (two unless given).
function roundPercent(texts, digits = 2) {
  const sum = texts.map(toScaled).reduce((a, b) => a + b, 0n);
  return formatRounded(sum * 100n, digits);
}

// The sum of the plain numbers `texts`, to `digits` decimals.
function roundPlain(texts, digits) {
  const sum = texts.map(toScaled).reduce((a, b) => a + b, 0n);
  return formatRounded(sum, digits);
}

// Fails unless the rounding keeps exact halves and long tails as the tables need them.
function selfTest() {
  const cases = [[['0.46125'], '46.13'], [['0.31734'], '31.73'], [['1.376'], '137.6'],
    [['1.28'], '128'], [['0.0022'], '0.22'], [['0.004999'], '0.5'], [['0.2', '0.1'], '30']];
  for (const [texts, expected] of cases) {
    const got = roundPercent(texts);
    if (got !== expected) throw new Error(`roundPercent(${texts}) = ${got}, want ${expected}`);
  }
  if (roundPercent(['0.35891999999999996'], 1) !== '35.9') throw new Error('roundPercent tail');
  if (roundPercent(['0.08'], 1) !== '8') throw new Error('roundPercent one decimal');
  if (roundPlain(['1232.4108'], 0) !== '1232') throw new Error('roundPlain whole');
  if (roundPlain(['1355.5'], 0) !== '1356') throw new Error('roundPlain half');
  if (roundPlain(['309.267059'], 0) !== '309') throw new Error('roundPlain tail');
  if (roundPlain(['1.6'], 2) !== '1.6') throw new Error('roundPlain decimals');
}

module.exports = {roundPercent, roundPlain, selfTest};
