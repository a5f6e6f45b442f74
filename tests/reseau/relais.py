#!/usr/bin/env python3
"""A relay for the tests of play across machines: UDP datagrams from the
clients to the host and back, each delayed by a seeded random time around
80 ms (80 +- 20 by default) and lost now and then (5 %), so that some
arrive out of order. Only the loopback: it listens on 127.0.0.1 and sends
to 127.0.0.1. It stops by itself after --duree seconds or --max datagrams.
On SIGUSR1 the link is cut: every datagram either way is lost for
--coupure seconds (a Wi-Fi drop).

    relais.py PORT_ECOUTE PORT_HOTE [--graine N] [--delai MS] [--ecart MS]
              [--perte P] [--duree S] [--max N] [--coupure S]
"""

import argparse
import heapq
import random
import select
import signal
import socket
import time


def main():
    p = argparse.ArgumentParser()
    p.add_argument("ecoute", type=int)
    p.add_argument("hote", type=int)
    p.add_argument("--graine", type=int, default=1)
    p.add_argument("--delai", type=float, default=80.0)
    p.add_argument("--ecart", type=float, default=20.0)
    p.add_argument("--perte", type=float, default=0.05)
    p.add_argument("--duree", type=float, default=120.0)
    p.add_argument("--max", type=int, default=500000)
    p.add_argument("--coupure", type=float, default=10.0)
    a = p.parse_args()
    coupee = [0.0]  # the link is cut until then

    def couper(_signal, _pile):
        coupee[0] = time.monotonic() + a.coupure

    signal.signal(signal.SIGUSR1, couper)
    hasard = random.Random(a.graine)
    entree = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    entree.bind(("127.0.0.1", a.ecoute))
    vers_hote = {}   # client address -> its own socket towards the host
    clients = {}     # that socket -> the client address
    file = []        # (when, order, socket, bytes, address)
    ordre = 0
    fin = time.monotonic() + a.duree
    relayes = 0
    while time.monotonic() < fin and relayes < a.max:
        attente = 0.05
        if file:
            attente = max(0.0, min(attente, file[0][0] - time.monotonic()))
        try:
            lisibles, _, _ = select.select([entree] + list(clients), [], [], attente)
        except InterruptedError:
            continue
        for s in lisibles:
            octets, de = s.recvfrom(65536)
            relayes += 1
            if hasard.random() < a.perte or time.monotonic() < coupee[0]:
                continue
            if s is entree:
                if de not in vers_hote:
                    amont = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                    amont.bind(("127.0.0.1", 0))
                    vers_hote[de] = amont
                    clients[amont] = de
                envoi, vers = vers_hote[de], ("127.0.0.1", a.hote)
            else:
                envoi, vers = entree, clients[s]
            quand = time.monotonic() + max(0.0, hasard.uniform(a.delai - a.ecart, a.delai + a.ecart)) / 1000
            ordre += 1
            heapq.heappush(file, (quand, ordre, envoi, octets, vers))
        maintenant = time.monotonic()
        while file and file[0][0] <= maintenant:
            _, _, envoi, octets, vers = heapq.heappop(file)
            envoi.sendto(octets, vers)


if __name__ == "__main__":
    main()
