#!/usr/bin/env python3
"""Builds the shipped coupon list from a private file of codes.

Input: lines "CODE FLAG" (FLAG an eTempData coupon member, e.g. Coupon_Daily01); blank lines and
lines starting with '#' are skipped. Output (stdout): the JSON list the game reads, in which each
code appears only as SHA-256(salt + code) with a fresh random salt. Keep the input file out of
the repository.

  tools/coupons/coupon_list.py private_codes.txt > assets/Settings/coupons.json
  tools/coupons/coupon_list.py --generate > private_codes.txt   # a new set of 68 codes
"""
import hashlib
import json
import secrets
import string
import sys

FLAGS = (["Coupon_Event01", "Coupon_Event02"]
         + [f"Coupon_Daily{i:02d}" for i in range(1, 26)]
         + [f"Coupon_Gem{g}{s}" for s in ["", "_2", "_3", "_4"] for g in (110, 580, 1250, 6500)]
         + [f"Coupon_Update{i:02d}" for i in range(1, 26)])


def generate():
    lower = string.ascii_lowercase + string.digits
    for flag in FLAGS:
        if flag == "Coupon_Event01":
            code = "".join(secrets.choice(string.ascii_uppercase) for _ in range(5))
        else:
            code = "".join(secrets.choice(lower) for _ in range(8))
        print(code, flag)


def build(path):
    entries = []
    with open(path, encoding="utf-8") as codes:
        for line in codes:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            code, flag = line.split()
            if flag not in FLAGS:
                sys.exit(f"unknown coupon flag {flag}")
            salt = secrets.token_hex(16)
            digest = hashlib.sha256((salt + code).encode("utf-8")).hexdigest()
            entries.append({"salt": salt, "sha256": digest, "flag": flag})
    json.dump({"coupons": entries}, sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    if sys.argv[1:] == ["--generate"]:
        generate()
    elif len(sys.argv) == 2:
        build(sys.argv[1])
    else:
        sys.exit(__doc__)
