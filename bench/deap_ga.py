# The engine's genetic algorithm at 200 x 4 on a trail file, written with DEAP
# as a user of that library would write it: the best 20 as parents, children
# of two different parents crossed in segments of 0 ... 15 rules, 8 % point
# mutations, the fitness walk over the stages with their step budgets.
# Prints the generations per second of the loop, start-up left out.
#   python3 bench/deap_ga.py TRAIL.trl [GENERATIONS]
import random
import sys
import time

from deap import base, creator, tools

STATES, POP, PARENTS, MUTATION_PERCENT = 4, 200, 20, 8
LENGTH = 8 * STATES
GENERATIONS = int(sys.argv[2]) if len(sys.argv) > 2 else 200

lines = open(sys.argv[1], encoding="latin-1").read().split("\n")
stage_count = int(lines[0])
marks = [[1 if c == "*" else 0 for c in lines[1 + r][:32]] for r in range(32)]
stages = [tuple(int(x) for x in lines[33 + k].split()) for k in range(stage_count)]


def view(r, c, h):
    up, down, left, right = (r - 1) & 31, (r + 1) & 31, (c - 1) & 31, (c + 1) & 31
    m = marks
    if h == 0:
        return m[down][right] + 2 * m[r][right] + 4 * m[up][right]
    if h == 1:
        return m[up][right] + 2 * m[up][c] + 4 * m[up][left]
    if h == 2:
        return m[up][left] + 2 * m[r][left] + 4 * m[down][left]
    return m[down][left] + 2 * m[down][c] + 4 * m[down][right]


MOVES = [(0, 1), (-1, 0), (0, -1), (1, 0)]


def walk(genome):
    r = c = h = s = 0
    fitness = 0
    for stage_row, stage_col, budget in stages:
        steps = 0
        reached = False
        while steps < budget:
            rule = genome[s * 8 + view(r, c, h)]
            s, h = rule >> 2, (h + rule) & 3
            dr, dc = MOVES[h]
            r, c = (r + dr) & 31, (c + dc) & 31
            steps += 1
            if r == stage_row and c == stage_col:
                reached = True
                break
        if not reached:
            break
        fitness += 1
    return (fitness,)


def cross(a, b):
    child = creator.Ant([0] * LENGTH)
    parents = (a, b)
    p = random.randrange(2)
    i = 0
    while True:
        segment = random.randrange(16)
        child[i:i + segment] = parents[p][i:i + segment]
        if segment > LENGTH - i:
            return child
        i += segment
        p ^= 1


creator.create("Fit", base.Fitness, weights=(1.0,))
creator.create("Ant", list, fitness=creator.Fit)
toolbox = base.Toolbox()
toolbox.register("rule", lambda: random.randrange(STATES) * 4 + random.randrange(4))
toolbox.register("individual", tools.initRepeat, creator.Ant, toolbox.rule, LENGTH)
toolbox.register("population", tools.initRepeat, list, toolbox.individual)
toolbox.register("evaluate", walk)
toolbox.register("select", tools.selBest)

random.seed(7)
population = toolbox.population(POP)
for individual, fit in zip(population, map(toolbox.evaluate, population)):
    individual.fitness.values = fit
start = time.perf_counter()
for _ in range(GENERATIONS):
    parents = toolbox.select(population, PARENTS)
    children = []
    for _ in range(POP):
        a, b = random.sample(range(PARENTS), 2)
        children.append(cross(parents[a], parents[b]))
    for _ in range(POP * LENGTH * MUTATION_PERCENT // 100):
        children[random.randrange(POP)][random.randrange(LENGTH)] = toolbox.rule()
    for individual, fit in zip(children, map(toolbox.evaluate, children)):
        individual.fitness.values = fit
    population = children
elapsed = time.perf_counter() - start
print("%.1f" % (GENERATIONS / elapsed))
